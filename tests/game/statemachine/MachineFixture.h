/*
 * Describes a state machine as plain data and builds it either through component calls or from a
 * JSON template, so that one test can hold both ways to the same behaviour. BuildMachine takes one
 * of the two paths and then finds the parts by object name, which works only while both produce
 * the same tree: states directly below the machine, rules below "Rules". What the states do goes
 * into one journal shared by all tests; the fixture empties it at the start and tests drain it
 * with TakeJournal.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/statemachine/RegisterStateMachineComponents.h"
#include "game/statemachine/Rule.h"
#include "game/statemachine/State.h"
#include "game/statemachine/StateMachine.h"
#include "game/statemachine/Transition.h"
#include "support/HeadlessEngine.h"

namespace gb::statemachine::testing {

// Every Enter and Exit of the test states, as "A.Enter".
inline std::vector<std::string>& Journal() {
    // An inline function's static is one object for the whole program, so the lines outlive a test
    // and have to be cleared by the next one.
    static std::vector<std::string> lines;
    return lines;
}

// Entries are told apart by object name alone, so states in one machine need distinct names.
class JournalState : public State {
public:
    void Enter() override { Journal().push_back(gameObject().name() + ".Enter"); }
    void Exit() override { Journal().push_back(gameObject().name() + ".Exit"); }
};

// A rule the test switches by hand.
class SwitchRule : public Rule {
public:
    bool value = false;
    // Reads the flag on each call, so a test can flip it between two frames.
    bool IsValid() const override { return value; }

    template <class V>
    static void Reflect(V& v) {
        v("value", &SwitchRule::value);
    }
};

// A machine described once and built either in code or from a template. States are children
// of the machine's object, the first one initial; rules sit on objects below "Rules".
struct StateShape {
    std::string name;
    // False ends a chain of transitions at this state. It does not stop the machine from leaving
    // the state once it is the current one.
    bool canBeExited = true;
};
struct TransitionShape {
    std::string from;  // empty: a from-any-state transition on the machine
    // Has to name one of the shape's states; the build in code looks it up with at(), which throws
    // for an unknown name.
    std::string to;
    std::string rule;  // "yes" (valid), "no" (not valid) or "later" (not valid until switched)
};
// Order carries meaning: the first state is the initial one, and transitions of one source are
// added, and so tried, in the order listed.
struct MachineShape {
    std::vector<StateShape> states;
    std::vector<TransitionShape> transitions;
};

enum class Build { InCode, FromTemplate };

// Pointers into the fixture's world, not owned here. An entry must not be used after a test has
// destroyed its object.
struct BuiltMachine {
    StateMachine* machine = nullptr;
    std::map<std::string, State*> states;
    std::map<std::string, SwitchRule*> rules;
};

class MachineTest : public ::testing::Test {
protected:
    MachineTest() {
        // Templates name components by type string, so the types have to be registered before
        // anything is instantiated.
        RegisterStateMachineComponents();
        engine::scene::ComponentRegistry::Register<JournalState>();
        engine::scene::ComponentRegistry::Register<SwitchRule>();
        Journal().clear();
        // Instantiate dereferences the active scene, so one must be set before a test builds from
        // a template.
        host.world().SetActiveScene(host.world().CreateScene("Arena"));
    }

    // Both paths end in the same lookup by name. A state called "Rules" would clash with the
    // object that holds the rules.
    BuiltMachine BuildMachine(const MachineShape& shape, Build how) {
        engine::scene::GameObject& root = how == Build::InCode ? BuildInCode(shape) : Instantiate(ToTemplate(shape));
        BuiltMachine built;
        built.machine = root.GetComponent<StateMachine>();
        for (const auto& state : shape.states)
            built.states[state.name] = root.transform().Find(state.name)->gameObject().GetComponent<State>();
        // All three rules are built whether or not a transition uses them, so a missing one cannot
        // occur here.
        for (const char* rule : kRules)
            built.rules[rule] =
                root.transform().Find(std::string("Rules/") + rule)->gameObject().GetComponent<SwitchRule>();
        return built;
    }

    // Tests edit the result by index, so the layout matters: child 0 is "Rules" and state i is
    // child i + 1; in a state, component 0 is the JournalState and its transitions start at 1. The
    // shape needs at least one state, since the first is taken with front().
    static nlohmann::json ToTemplate(const MachineShape& shape) {
        using nlohmann::json;
        auto transition = [](const TransitionShape& t) {
            // References are paths from the machine's object, with the component type after '#':
            // "Rules/yes#SwitchRule". The state is given by its path alone.
            return json{{"type", "Transition"}, {"rule", "Rules/" + t.rule + "#SwitchRule"}, {"state", t.to}};
        };
        json machine = {{"type", "StateMachine"}, {"initialState", shape.states.front().name}};
        json root = {{"name", "Machine"}, {"components", json::array({machine})}, {"children", json::array()}};
        json rules = {{"name", "Rules"}, {"children", json::array()}};
        for (const char* rule : kRules) {
            json switchRule = {{"type", "SwitchRule"}, {"value", std::string(rule) == "yes"}};
            rules["children"].push_back({{"name", rule}, {"components", json::array({switchRule})}});
        }
        root["children"].push_back(rules);
        for (const auto& state : shape.states) {
            json components = json::array({json{{"type", "JournalState"}, {"canBeExited", state.canBeExited}}});
            for (const auto& t : shape.transitions)
                if (t.from == state.name) components.push_back(transition(t));
            root["children"].push_back({{"name", state.name}, {"components", components}});
        }
        for (const auto& t : shape.transitions)
            if (t.from.empty()) root["components"].push_back(transition(t));
        return root;
    }

    engine::scene::GameObject& Instantiate(const nlohmann::json& root) {
        return engine::scene::Instantiate(engine::scene::Template{"Tests/Machine", root}, *host.world().activeScene());
    }

    // Takes the journal, leaving it empty.
    static std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }

    // Built before the constructor's body runs, which already uses its world.
    gb::test::HeadlessEngine host;

private:
    static constexpr const char* kRules[] = {"yes", "no", "later"};

    engine::scene::GameObject& BuildInCode(const MachineShape& shape) {
        auto& world = host.world();
        auto child = [&](const std::string& name, engine::scene::GameObject& parent) -> engine::scene::GameObject& {
            auto& object = world.CreateGameObject(name);
            object.transform().SetParent(&parent.transform(), false);
            return object;
        };
        // Assembled inactive and then activated, which wakes (and wires) it as instantiating does.
        auto& root = world.CreateGameObject("Machine");
        root.SetActive(false);
        auto& machine = root.AddComponent<StateMachine>();
        auto& rulesObject = child("Rules", root);
        std::map<std::string, Rule*> rules;
        for (const char* rule : kRules) {
            auto& added = child(rule, rulesObject).AddComponent<SwitchRule>();
            added.value = std::string(rule) == "yes";
            rules[rule] = &added;
        }
        // A pass of its own before the transitions, since a transition may lead to a state listed
        // later.
        std::map<std::string, State*> states;
        for (const auto& state : shape.states) {
            auto& added = child(state.name, root).AddComponent<JournalState>();
            added.canBeExited = state.canBeExited;
            states[state.name] = &added;
        }
        for (const auto& t : shape.transitions) {
            // A transition belongs to the object it leaves from: the state's own, or the machine's
            // when it applies in any state.
            auto& on = t.from.empty() ? root : states.at(t.from)->gameObject();
            auto& transition = on.AddComponent<Transition>();
            transition.rule = rules.at(t.rule);
            transition.state = states.at(t.to);
        }
        machine.initialState = states.at(shape.states.front().name);
        // Comes last because waking wires the machine: rules, targets and the initial state have
        // to be in place by then.
        root.SetActive(true);
        return root;
    }
};

// Goes into test names, where GoogleTest accepts only letters, digits and underscores.
inline std::string BuildName(Build how) {
    return how == Build::InCode ? "InCode" : "FromTemplate";
}

}  // namespace gb::statemachine::testing
