/*
 * Tests a timed script of debug actions, from the text of a step to its run in a headless engine.
 * A step is a name with an optional time after "@"; times count from the moment the game scene is
 * announced. Run sets the steps, binds bus, panel and script, starts the container, announces the
 * scene and steps frames, while the actions note their name and frame in `ran`. The steps are
 * static and outlive a test, so TearDown clears them. Failures are read from the log, the quit
 * request and the exit status.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/debug/DebugActionScript.h"
#include "game/debug/DebugPanel.h"
#include "game/signals/GameSceneLoaded.h"
#include "support/EngineContainer.h"
#include "support/HeadlessEngine.h"

namespace gb::debug::test {
using engine::core::LogLevel;

// An empty `at` means the text gave no time, which differs from a time of 0.
struct StepCase {
    const char* text;
    const char* name;
    std::optional<float> at;
};

class DebugActionStepParseTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(DebugActionStepParseTest, ReadsTheNameAndTheOptionalTime) {
    DebugActionStep step = DebugActionStep::Parse(GetParam().text);
    EXPECT_EQ(step.name, GetParam().name);
    EXPECT_EQ(step.atSeconds, GetParam().at);
}

// The last case shows that the text is split at its last "@": "a@b@2" is the action "a@b" at 2
// seconds. The times have exact float values, so comparing them for equality is sound.
INSTANTIATE_TEST_SUITE_P(Steps, DebugActionStepParseTest,
                         ::testing::Values(StepCase{"Start level", "Start level", std::nullopt},
                                           StepCase{"Level complete@3.5", "Level complete", 3.5f},
                                           StepCase{"Choose level 4@0", "Choose level 4", 0.f},
                                           StepCase{"a@b@2", "a@b", 2.f}));

class DebugActionStepErrorTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DebugActionStepErrorTest, RefusesWhatIsNotANameWithATime) {
    EXPECT_THROW(DebugActionStep::Parse(GetParam()), ArgumentError);
}

// In turn: no text, no name, no time, a negative time, a word, two values that number parsers
// accept but that are no usable time, and text left after the number.
INSTANTIATE_TEST_SUITE_P(Bad, DebugActionStepErrorTest,
                         ::testing::Values("", "@3", "Next@", "Next@-1", "Next@soon", "Next@nan", "Next@inf",
                                           "Next@2s"));

// A script over a real panel and bus, with the game scene announced at frame 10.
class DebugActionScriptTest : public ::testing::Test {
protected:
    // `frames` counts from the announcement, not from the start. Steps, signal and actions are all
    // in place before the container starts, since the script checks its names against the panel.
    // It binds into the fixture's container, so call it once per test.
    void Run(std::vector<std::string> steps, int frames, std::function<void(DebugPanel&)> addActions = {}) {
        std::vector<DebugActionStep> parsed;
        for (auto& s : steps) parsed.push_back(DebugActionStep::Parse(s));
        DebugActionScript::SetSteps(std::move(parsed));
        container.Bind<engine::di::SignalBus>().AsSingle();
        container.Bind<DebugPanel>().AsSingle();
        container.BindInterfacesAndSelfTo<DebugActionScript>().AsSingle();
        auto& bus = container.Resolve<engine::di::SignalBus>();
        bus.DeclareSignal<flow::GameSceneLoaded>();
        auto& panel = container.Resolve<DebugPanel>();
        // The name is captured as a pointer to a literal, so it stays valid when the action runs
        // much later.
        for (const char* name : {"A", "B", "C"})
            panel.AddButton("Test", {name, [this, name] { ran.emplace_back(name, host.frame()); }});
        // The default is an empty function, and calling that would throw.
        if (addActions) addActions(panel);
        container.Start();
        host.Step(10);
        bus.Fire(flow::GameSceneLoaded{});
        host.Step(frames);
    }
    // Otherwise the steps of one test would still be set when the next one starts.
    void TearDown() override { DebugActionScript::SetSteps({}); }

    gb::test::HeadlessEngine host;
    gb::test::EngineContainer container{host};
    std::vector<std::pair<std::string, int>> ran;
};

TEST_F(DebugActionScriptTest, StepsRunAtTheirTimesOrTwoSecondsAfterThePreviousOne) {
    // B has no time and so runs two seconds after A, at 1 + 2 = 3. The last step is due 300 frames
    // after the announcement, so 400 are enough.
    Run({"A@1", "B", "C@5"}, 400);
    // 1 s, then 3 s, then 5 s of game time after the announcement at frame 10 (60 frames a second).
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran[0].first, "A");
    // One frame of play, since adding up frame times need not reach a full second on the exact
    // frame.
    EXPECT_NEAR(ran[0].second, 10 + 60, 1);
    EXPECT_EQ(ran[1].first, "B");
    EXPECT_NEAR(ran[1].second, 10 + 180, 1);
    EXPECT_EQ(ran[2].first, "C");
    EXPECT_NEAR(ran[2].second, 10 + 300, 1);
}

TEST_F(DebugActionScriptTest, NothingRunsBeforeTheGameSceneIsAnnounced) {
    // Repeats the setup of Run without the announcement, which Run always makes. The step is due
    // at 0 seconds, so only the missing signal can hold it back.
    DebugActionScript::SetSteps({DebugActionStep::Parse("A@0")});
    container.Bind<engine::di::SignalBus>().AsSingle();
    container.Bind<DebugPanel>().AsSingle();
    container.BindInterfacesAndSelfTo<DebugActionScript>().AsSingle();
    container.Resolve<engine::di::SignalBus>().DeclareSignal<flow::GameSceneLoaded>();
    container.Resolve<DebugPanel>().AddButton("Test", {"A", [this] { ran.emplace_back("A", host.frame()); }});
    container.Start();
    host.Step(100);
    EXPECT_TRUE(ran.empty());
}

// A name that matches nothing is a mistake on the command line: it is found before any step runs.
TEST_F(DebugActionScriptTest, AnUnknownActionEndsTheRunAsAUsageErrorBeforeAnyStepRuns) {
    // A is valid and due at once, yet it must not run, because the names are checked first. Both
    // wrong names are reported, not just the first.
    Run({"A@0", "Missing@1", "Choose 3@2"}, 200);
    EXPECT_TRUE(host.log.ContainsPart("Debug action \"Missing\" does not exist; the actions are: \"A\", \"B\", \"C\""));
    EXPECT_TRUE(host.log.ContainsPart("Debug action \"Choose 3\" does not exist"));
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(host.engine->quitRequested());
    EXPECT_EQ(host.engine->exitStatus(), DebugActionScript::kUsageError);
    // Disposing is what triggers the report on steps that did not run, so its absence can only be
    // checked afterwards.
    container.Dispose();
    EXPECT_FALSE(host.log.ContainsPart("The run ended before"));  // the refusal said all there is
}

TEST_F(DebugActionScriptTest, ParameterisedActionsAreKnownByTheirPattern) {
    int chosen = 0;
    // The step names "Choose level 12", while the panel knows only "Choose level" with a number,
    // so the check before the run has to accept the pattern. The 12 goes to `chosen`, which leaves
    // just A in `ran`.
    Run({"A@0", "Choose level 12@1"}, 100, [&](DebugPanel& panel) {
        panel.AddNumberAction("Test", {"Choose level", [&](int n) { chosen = n; }});
    });
    EXPECT_FALSE(host.engine->quitRequested());
    EXPECT_EQ(chosen, 12);
    ASSERT_EQ(ran.size(), 1u);
}

// A run whose frames end before its last steps is not a script that passed: the steps left are named.
TEST_F(DebugActionScriptTest, AnEndBeforeTheLastStepNamesTheStepsThatDidNotRun) {
    // At 60 frames a second, 100 frames are about 1.7 seconds: A has run, while B at 3 and C at 4
    // are still to come.
    Run({"A@0", "B@3", "C@4"}, 100);
    ASSERT_EQ(ran.size(), 1u);
    container.Dispose();
    EXPECT_TRUE(host.log.ContainsPart("The run ended before 2 debug action(s) ran: \"B\", \"C\""));
}

TEST_F(DebugActionScriptTest, AScriptThatRanToItsEndSaysNothingMoreAtTheEnd) {
    // B is due 60 frames after the announcement, well within the 100.
    Run({"A@0", "B@1"}, 100);
    container.Dispose();
    EXPECT_FALSE(host.log.ContainsPart("The run ended before"));
}

}  // namespace gb::debug::test
