/*
 * Checks how a state machine picks its next state, how it starts, stops and re-enters, and how it
 * copes with incomplete templates. ChainTest runs a table of small machines and compares the final
 * state, the journal of enters and exits and the number of announced changes. LifecycleTest drives
 * one three-state machine by switching its rule by hand. Both run once on a machine built in code
 * and once on one from a template, while AuthoringTest edits or writes templates directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Error.h"
#include "game/statemachine/MachineFixture.h"
#include "support/AllocationCounter.h"

namespace gb::statemachine::testing {
namespace {

// Each case starts right after Initialize (in the first state) and runs `frames` frames.
struct Chain {
    const char* name;
    MachineShape shape;
    int frames;
    std::string finalState;
    // Leaves out the first "A.Enter", which the test takes from the journal before stepping.
    std::vector<std::string> journal;
    // How often OnStateChanged is raised; a whole chain counts as one change.
    int changes;
};

// In the first case A leads to B, which can be exited, so the search goes on from there: B to A is
// passed over as already visited, B to D is valid, and D leads nowhere. The machine switches once,
// from A to D, and B is neither entered nor left. With B's flag off the same search ends at B.
// Transitions on the machine itself are tried before those of the current state, skip a target
// that is already current and are not followed any further.
const Chain kChains[] = {
    {"ChainsThroughStatesThatCanBeExited",
     {{{"A"}, {"B"}, {"C"}, {"D"}}, {{"A", "B", "yes"}, {"A", "C", "yes"}, {"B", "A", "yes"}, {"B", "D", "yes"}}},
     1,
     "D",
     {"A.Exit", "D.Enter"},
     1},
    {"StopsAtAStateThatCannotBeExited",
     {{{"A"}, {"B", false}, {"C"}, {"D"}},
      {{"A", "B", "yes"}, {"A", "C", "yes"}, {"B", "A", "yes"}, {"B", "D", "yes"}}},
     1,
     "B",
     {"A.Exit", "B.Enter"},
     1},
    {"OnlyTheFirstValidTransitionOfAStateCounts",
     {{{"A"}, {"B"}, {"C"}, {"D"}}, {{"A", "B", "yes"}, {"A", "C", "yes"}, {"B", "D", "no"}}},
     1,
     "B",
     {"A.Exit", "B.Enter"},
     1},
    {"SkipsTransitionsThatAreNotValid",
     {{{"A"}, {"B"}, {"C"}}, {{"A", "B", "no"}, {"A", "C", "yes"}}},
     1,
     "C",
     {"A.Exit", "C.Enter"},
     1},
    {"AChainNeverRevisitsAState",
     {{{"A"}, {"B"}, {"C"}}, {{"A", "B", "yes"}, {"B", "C", "yes"}, {"C", "B", "yes"}, {"C", "A", "yes"}}},
     1,
     "C",
     {"A.Exit", "C.Enter"},
     1},
    {"LeavesTheCurrentStateWhateverItsFlag",
     {{{"A", false}, {"B"}}, {{"A", "B", "yes"}}},
     1,
     "B",
     {"A.Exit", "B.Enter"},
     1},
    {"SwitchesAtMostOncePerFrame",
     {{{"A"}, {"B", false}, {"C"}}, {{"A", "B", "yes"}, {"B", "C", "yes"}}},
     2,
     "C",
     {"A.Exit", "B.Enter", "B.Exit", "C.Enter"},
     2},
    {"MachineTransitionToTheCurrentStateIsIgnoredAndTheNextTried",
     {{{"A"}, {"B"}, {"C"}}, {{"", "A", "yes"}, {"", "C", "yes"}, {"A", "B", "yes"}}},
     1,
     "C",
     {"A.Exit", "C.Enter"},
     1},
    {"MachineTransitionLeavesAStateThatCannotBeExited",
     {{{"A", false}, {"X"}}, {{"", "X", "yes"}}},
     1,
     "X",
     {"A.Exit", "X.Enter"},
     1},
    {"MachineTransitionIsNotChained",
     {{{"A"}, {"B"}, {"C"}}, {{"", "B", "no"}, {"", "B", "yes"}, {"B", "C", "yes"}}},
     1,
     "B",
     {"A.Exit", "B.Enter"},
     1},
    {"StaysWhileNothingIsValid", {{{"A"}, {"B"}}, {{"", "B", "no"}, {"A", "B", "later"}}}, 3, "A", {}, 0},
};

// Eleven shapes, each built in two ways, give 22 tests.
class ChainTest : public MachineTest, public ::testing::WithParamInterface<std::tuple<Build, Chain>> {};

TEST_P(ChainTest, EntersOnlyTheFinalTarget) {
    const auto& [how, chain] = GetParam();
    BuiltMachine built = BuildMachine(chain.shape, how);
    std::vector<std::string> changes;
    // Subscribed before Initialize, so that an announcement made by it would show up as one change
    // too many.
    built.machine->OnStateChanged().Subscribe([&](State& state) { changes.push_back(state.gameObject().name()); });
    built.machine->Initialize();
    // Also drains the journal, which leaves only what the stepped frames add for the comparison
    // below.
    ASSERT_EQ(TakeJournal(), (std::vector<std::string>{"A.Enter"}));

    host.Step(chain.frames);

    EXPECT_EQ(built.machine->state(), built.states.at(chain.finalState));
    EXPECT_EQ(TakeJournal(), chain.journal);
    EXPECT_EQ(static_cast<int>(changes.size()), chain.changes);
    // A case without changes leaves the list empty, and back() on an empty vector is undefined.
    if (!changes.empty()) {
        EXPECT_EQ(changes.back(), chain.finalState);
    }
    // Covers states a chain passed through as well: their objects must not have been left active.
    for (const auto& [name, state] : built.states)
        EXPECT_EQ(state->gameObject().activeSelf(), name == chain.finalState) << name << " is the only active state";
}

INSTANTIATE_TEST_SUITE_P(Chains, ChainTest,
                         ::testing::Combine(::testing::Values(Build::InCode, Build::FromTemplate),
                                            ::testing::ValuesIn(kChains)),
                         [](const auto& info) {
                             // Gives names such as "InCode_SkipsTransitionsThatAreNotValid", so a
                             // failure tells both the build and the shape.
                             return BuildName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// A, B and C; A leads to B once "later" is switched on, B leads back to A the same way.
const MachineShape kLaterMachine{{{"A"}, {"B"}, {"C"}}, {{"A", "B", "later"}, {"B", "A", "later"}}};

class LifecycleTest : public MachineTest, public ::testing::WithParamInterface<Build> {
protected:
    // The base fixture is complete by now, with types registered and a scene active. The reference
    // below is taken from this member and has to stay after it.
    BuiltMachine built = BuildMachine(kLaterMachine, GetParam());
    StateMachine& machine = *built.machine;
};

// Nothing has called Initialize here: the states switch their objects off, and the transitions
// find their targets, while the machine is being built.
TEST_P(LifecycleTest, StatesDeactivateTheirObjectsWhenCreated) {
    for (const auto& [name, state] : built.states) EXPECT_FALSE(state->gameObject().activeSelf()) << name;
    EXPECT_TRUE(machine.gameObject().activeSelf());
    ASSERT_EQ(built.states.at("A")->transitions().size(), 1u);
    EXPECT_EQ(built.states.at("A")->transitions()[0]->To(), built.states.at("B"));
    // Both transitions of the shape have a source state, so none sits on the machine.
    EXPECT_TRUE(machine.transitions().empty());
}

TEST_P(LifecycleTest, ANeverInitialisedMachineNeverChanges) {
    // The rule is valid from the start, so only the missing Initialize can hold the machine back.
    built.rules.at("later")->value = true;
    host.Step(5);
    EXPECT_EQ(machine.state(), nullptr);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_P(LifecycleTest, PollsItsRulesEveryFrame) {
    machine.Initialize();
    host.Step(3);
    EXPECT_EQ(machine.state(), built.states.at("A"));
    built.rules.at("later")->value = true;
    // One frame is enough. B to A is valid as well by now, but a chain does not return to a state
    // it has visited, so the machine rests in B.
    host.Step();
    EXPECT_EQ(machine.state(), built.states.at("B"));
}

TEST_P(LifecycleTest, StopExitsTheStateDeactivatesTheMachineAndKeepsTheState) {
    machine.Initialize();
    // Drops "A.Enter", so that the next check sees only what Stop itself causes.
    TakeJournal();
    machine.Stop();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.Exit"}));
    EXPECT_FALSE(machine.gameObject().activeSelf());
    EXPECT_EQ(machine.state(), built.states.at("A"));

    // A valid rule would move a running machine to B, which makes the unchanged state below proof
    // that polling has ended.
    built.rules.at("later")->value = true;
    host.Step(3);
    EXPECT_EQ(machine.state(), built.states.at("A"));  // no polling any more
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_P(LifecycleTest, ReEnterEntersTheCurrentStateAgainWithoutLeavingIt) {
    int changes = 0;
    machine.OnStateChanged().Subscribe([&](State&) { ++changes; });
    machine.ReEnter();  // nothing to re-enter yet
    machine.Initialize();
    machine.ReEnter();
    // One entry from Initialize and one from the second ReEnter. The first ReEnter, made without a
    // state, adds nothing.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.Enter", "A.Enter"}));
    EXPECT_EQ(changes, 0);
}

TEST_P(LifecycleTest, InitializeNeitherExitsThePreviousStateNorAnnouncesAChange) {
    int changes = 0;
    machine.OnStateChanged().Subscribe([&](State&) { ++changes; });
    machine.Initialize();
    built.rules.at("later")->value = true;
    host.Step();
    ASSERT_EQ(machine.state(), built.states.at("B"));
    TakeJournal();

    machine.Initialize();
    // B was the current state, yet no "B.Exit" appears: starting again simply enters the initial
    // state.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.Enter"}));
    EXPECT_EQ(machine.state(), built.states.at("A"));
    // The single change is the step from A to B; neither call of Initialize adds one.
    EXPECT_EQ(changes, 1);
}

TEST_P(LifecycleTest, ATransitionToADestroyedStateIsPassedOver) {
    machine.Initialize();
    // The transition stays on A and its rule becomes valid; only its target is gone.
    host.world().Destroy(built.states.at("B")->gameObject());
    built.rules.at("later")->value = true;
    host.Step(2);
    EXPECT_EQ(machine.state(), built.states.at("A"));
}

// Cars and swarms switch states every few frames all battle long.
TEST_P(LifecycleTest, PollingAndSwitchingAllocateNothingOnceEveryStateWasEntered) {
    machine.Initialize();
    built.rules.at("later")->value = true;  // A and B lead to each other: a switch every frame
    // Goes A to B to A, so each of the two states has been entered once and any first-time cost is
    // paid before the counting starts.
    host.Step(2);
    Journal().clear();
    // Room for the 12 lines that follow, so the vector need not grow while allocations are
    // counted. The lines themselves, such as "A.Enter", fit the small-string buffer of the common
    // standard libraries.
    Journal().reserve(16);

    gb::test::AllocationCounter allocations;
    host.Step(6);

    EXPECT_EQ(allocations.count(), 0);
    // Six frames with one exit and one enter each.
    EXPECT_EQ(Journal().size(), 12u) << "an exit and an enter every frame";
}

INSTANTIATE_TEST_SUITE_P(Machines, LifecycleTest, ::testing::Values(Build::InCode, Build::FromTemplate),
                         [](const auto& info) { return BuildName(info.param); });

// Not parameterised: these cases depend on details of the JSON that the build in code has no
// counterpart for.
class AuthoringTest : public MachineTest {};

TEST_F(AuthoringTest, InitializeWithoutAnInitialStateIsAnError) {
    auto* machine =
        Instantiate(R"({"name": "Empty", "components": [{"type": "StateMachine"}]})"_json).GetComponent<StateMachine>();
    // The missing state is reported by the call to Initialize, not by instantiating, and leaves
    // the machine without a current state.
    EXPECT_THROW(machine->Initialize(), InvalidOperationError);
    EXPECT_EQ(machine->state(), nullptr);
}

TEST_F(AuthoringTest, AStateAuthoredInactiveStaysActiveWhenEntered) {
    auto json = ToTemplate({{{"A"}, {"B"}}, {{"A", "B", "yes"}}});
    // Child 0 is "Rules" and child 1 is A.
    json["children"][2]["active"] = false;  // B
    auto& root = Instantiate(json);
    auto& machine = *root.GetComponent<StateMachine>();
    machine.Initialize();
    host.Step();

    auto& b = root.transform().Find("B")->gameObject();
    EXPECT_EQ(machine.state(), b.GetComponent<State>());
    // Checked in the hierarchy, so neither B's authored flag nor a parent may keep it inactive
    // after entering.
    EXPECT_TRUE(b.activeInHierarchy());
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.Enter", "A.Exit", "B.Enter"}));
}

TEST_F(AuthoringTest, AHalfAuthoredTransitionIsReportedAndNeverFires) {
    auto json = ToTemplate({{{"A"}, {"B"}, {"C"}}, {{"A", "B", "yes"}, {"A", "C", "yes"}}});
    // Component 0 of A is its JournalState, so its two transitions are components 1 and 2.
    json["children"][1]["components"][1].erase("rule");   // A -> B has no rule
    json["children"][1]["components"][2].erase("state");  // A -> C has no target
    auto& machine = *Instantiate(json).GetComponent<StateMachine>();
    machine.Initialize();
    // The rule "yes" is valid throughout, so a transition that had been kept without its target or
    // rule would have a chance to fire here.
    host.Step(2);

    EXPECT_EQ(machine.state()->gameObject().name(), "A");
    EXPECT_TRUE(host.log.Contains("Transition on 'A' has no rule; it is left out"));
    EXPECT_TRUE(host.log.Contains("Transition on 'A' has no target state; it is left out"));
}

TEST_F(AuthoringTest, CombinatorsReadTheirRulesFromTemplates) {
    // Rules are referred to by the path of their object, with the component type after '#' being
    // optional: "yes" and "yes#TrueRule" both resolve. Combinators can refer to other combinators,
    // as the last entry does.
    auto& root = Instantiate(R"({"name": "Machine", "components": [{"type": "StateMachine"}], "children": [
        {"name": "yes", "components": [{"type": "TrueRule"}]},
        {"name": "no", "components": [{"type": "SwitchRule", "value": false}]},
        {"name": "EmptyAnd", "components": [{"type": "AndRule"}]},
        {"name": "EmptyOr", "components": [{"type": "OrRule", "rules": []}]},
        {"name": "YesAndNo", "components": [{"type": "AndRule", "rules": ["yes", "no"]}]},
        {"name": "YesAndYes", "components": [{"type": "AndRule", "rules": ["yes", "yes#TrueRule"]}]},
        {"name": "NoOrYes", "components": [{"type": "OrRule", "rules": ["no", "yes"]}]},
        {"name": "NoOrNo", "components": [{"type": "OrRule", "rules": ["no", "no"]}]},
        {"name": "NotYes", "components": [{"type": "NoRule", "rule": "yes"}]},
        {"name": "NotNo", "components": [{"type": "NoRule", "rule": "no"}]},
        {"name": "NotNothing", "components": [{"type": "NoRule"}]},
        {"name": "NotYesOrNotNo", "components": [{"type": "OrRule", "rules": ["NotYes", "NotNo"]}]}]})"_json);
    // With no rules at all, And is valid and Or is not, the usual results for "all of" and "any
    // of" nothing. A NoRule without a rule is not valid, rather than the opposite of a missing
    // answer. The last entry works out as not yes or not no, so false or true, which is true.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"EmptyAnd", true}, {"EmptyOr", false}, {"YesAndNo", false}, {"YesAndYes", true},   {"NoOrYes", true},
        {"NoOrNo", false},  {"NotYes", false},  {"NotNo", true},     {"NotNothing", false}, {"NotYesOrNotNo", true}};
    // Looked up by the base type, so one loop serves each kind of rule.
    for (const auto& [name, valid] : expected)
        EXPECT_EQ(root.transform().Find(name)->gameObject().GetComponent<Rule>()->IsValid(), valid) << name;
    EXPECT_TRUE(host.log.Contains("NoRule on 'NotNothing' has no rule; it is never valid"));  // found by the wiring
}

TEST_F(AuthoringTest, ARuleThatHasGoneIsNotValid) {
    auto& root = Instantiate(R"({"name": "Machine", "components": [{"type": "StateMachine"}], "children": [
        {"name": "yes", "components": [{"type": "TrueRule"}]},
        {"name": "All", "components": [{"type": "AndRule", "rules": ["yes"]}]},
        {"name": "Any", "components": [{"type": "OrRule", "rules": ["yes"]}]},
        {"name": "Not", "components": [{"type": "NoRule", "rule": "yes"}]}]})"_json);
    // Destroyed after the three rules were wired to it, unlike the empty lists above, which never
    // had a rule.
    host.world().Destroy(root.transform().Find("yes")->gameObject());
    host.Step();
    // And gives false here although an And authored without rules gives true: a lost rule counts
    // as not valid. The NoRule does not turn that into true either.
    for (const char* name : {"All", "Any", "Not"})
        EXPECT_FALSE(root.transform().Find(name)->gameObject().GetComponent<Rule>()->IsValid()) << name;
}

}  // namespace
}  // namespace gb::statemachine::testing
