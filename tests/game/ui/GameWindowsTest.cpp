/*
 * Plays the booted game through its windows: taps go in by path, and signals, window lists, label
 * texts and the log come out. The tests share the path from the crafting window through the
 * countdown into the game window, and from there to the window for a won or a failed level. Frames
 * have to be stepped between a tap and its result, since the click lands when the finger comes up.
 * Signal counters are subscribed before the action they measure, so whatever fired during start-up
 * is not in them.
 */
#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/debug/DebugPanel.h"
#include "game/signals/LevelCompleted.h"
#include "game/signals/LevelCompleting.h"
#include "game/signals/LevelStarted.h"
#include "game/signals/SwitchingToGame.h"
#include "game/levels/ILevelProvider.h"
#include "game/ui/CountDownView.h"
#include "game/ui/CraftingWindow.h"
#include "game/ui/GameSession.h"
#include "game/ui/GameWindow.h"
#include "game/ui/HomeWindow.h"
#include "game/ui/LevelCompletedWindow.h"
#include "game/ui/SettingsWindow.h"
#include "game/ui/WaitForCountDownCommand.h"

namespace gb::ui::testing {
namespace {

using engine::core::LogLevel;
using Names = std::vector<std::string>;

// Adds signal counters and label lookups to the running game. A test begins with the crafting
// window open and faded in, because the base constructor has already stepped the game that far.
class GameWindowsTest : public GameSession {
protected:
    levels::ILevelProvider& progress() { return app().Resolve<levels::ILevelProvider>(); }
    // Subscribes a fresh counter to the signal and returns its index for Fired(). The handler
    // holds its own share of the integer, so the count stays valid when counters_ grows or is
    // destroyed before the bus. Signals fired before this call are not counted.
    template <class Signal>
    int Count() {
        auto count = std::make_shared<int>(0);
        bus().Subscribe<Signal>([count] { ++*count; });
        counters_.push_back(count);
        return static_cast<int>(counters_.size()) - 1;
    }
    // The index must come from Count(); it is not checked against the size of the list.
    int Fired(int counter) const { return *counters_[counter]; }
    std::string TextAt(const std::string& path) {
        auto* object = tapper().Find(path);
        auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Home -> fight -> won -> the level-completed window, through the crafting window.
    void WinTheFirstLevel() {
        // A failed ASSERT here returns from this helper and not from the calling test, which then
        // runs on with its own expectations.
        ASSERT_TRUE(Tap("CraftingWindow/Start"));
        StepSeconds(3.5f);
        // The win is signalled directly instead of fought for, so the outcome does not depend on
        // how the battle goes.
        bus().Fire(flow::LevelCompleting{});
        StepSeconds(3);
    }

    std::vector<std::shared_ptr<int>> counters_;
};

// A path names a window on screen: a hidden one is not found, one of two of a name is (the first
// that has the rest of the path), and a closed one drops out, leaving the other.
TEST_F(GameWindowsTest, TapPathsFindTheWindowsOnScreenByName) {
    EXPECT_EQ(tapper().Find("SettingsWindow"), nullptr);
    auto& first = builder().CreateWindow<SettingsWindow>();
    auto& second = builder().CreateWindow<SettingsWindow>();
    host.Step();
    EXPECT_EQ(tapper().Find("SettingsWindow"), &first.gameObject());
    ASSERT_TRUE(first.transform().Find("Panel") && second.transform().Find("Panel"));
    EXPECT_EQ(tapper().Find("SettingsWindow/Panel"), &first.transform().Find("Panel")->gameObject());
    EXPECT_EQ(tapper().Find("SettingsWindow/NoSuchChild"), nullptr);

    // With its panel renamed, the first window no longer matches the whole path, so the search has
    // to go on to the second window of the same name instead of giving up at the first.
    first.transform().Find("Panel")->gameObject().SetName("Moved");
    EXPECT_EQ(tapper().Find("SettingsWindow/Panel"), &second.transform().Find("Panel")->gameObject());
    first.gameObject().SetActive(false);
    EXPECT_EQ(tapper().Find("SettingsWindow"), &second.gameObject()) << "a hidden window was found";
    first.gameObject().SetActive(true);

    first.Close();
    StepSeconds(2);
    EXPECT_EQ(tapper().Find("SettingsWindow"), &second.gameObject());
    second.Close();
    StepSeconds(2);
    EXPECT_EQ(tapper().Find("SettingsWindow"), nullptr);
    EXPECT_EQ(host.log.Count(LogLevel::Error), 0u);
}

TEST_F(GameWindowsTest, HomeIsTheCraftingWindowNamingTheCurrentLevel) {
    EXPECT_EQ(Windows(), Names{"CraftingWindow"});
    EXPECT_EQ(TextAt("CraftingWindow/Level"), "<b>Level 1</b>");
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_EQ(host.log.Count(LogLevel::Error), 0u) << host.log.Texts(LogLevel::Error).front();
}

TEST_F(GameWindowsTest, StartCountsDownBeforeTheLevelGoesOn) {
    const int started = Count<flow::LevelStarted>();
    ASSERT_TRUE(Tap("CraftingWindow/Start"));

    EXPECT_EQ(Fired(started), 1);
    EXPECT_EQ(Windows(), Names{"GameWindow"}) << "the crafting window closes as the level starts";
    Names shown;
    // Samples the label for 240 frames, four seconds, and records a text only when it differs from
    // the last one recorded. A number shown for many frames thus appears once.
    for (int frame = 0; frame < 240; ++frame) {
        const std::string number = TextAt("GameWindow/Countdown/Pop/Number");
        if (shown.empty() || shown.back() != number) shown.push_back(number);
        host.Step();
    }
    // A superset is enough, because Tap() has already stepped some frames before the sampling
    // starts and the label may show other texts around the count.
    EXPECT_THAT(shown, ::testing::IsSupersetOf({"<b>2</b>", "<b>1</b>", "<b>GO</b>"}));
    auto* pop = tapper().Find("GameWindow/Countdown/Pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_NEAR(pop->transform().localScale().x, 0, 1e-4f) << "the count is over and gone";
}

TEST_F(GameWindowsTest, TheCountdownCommandEndsWithTheCount) {
    ASSERT_TRUE(Tap("CraftingWindow/Start"));
    StepSeconds(3.5f);
    // The command starts 3.5 seconds after the tap, so the two waits below are measured from
    // Run(): not finished after 2 seconds, finished after 3.5.
    auto task = app().Instantiate<WaitForCountDownCommand>()->Run();
    StepSeconds(2);
    EXPECT_FALSE(task.IsCompleted()) << "3, 2, 1, GO take longer than two seconds";
    StepSeconds(1.5f);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(GameWindowsTest, NextIsOneShotAndBringsThePlayerHomeAtTheNextLevel) {
    const int completed = Count<flow::LevelCompleted>();
    WinTheFirstLevel();
    EXPECT_EQ(Windows(), Names{"LevelCompletedWindow"}) << "the game window closed as the level ended";

    // The second tap lands on the window while it fades out.
    ASSERT_TRUE(tapper().Tap("LevelCompletedWindow/Next"));
    // One frame less than Tap() waits: the click has landed, as the count of 1 shows, but the
    // window is still fading out when the next tap begins.
    host.Step(UiTapper::kHoldFrames + 1);
    EXPECT_EQ(Fired(completed), 1);
    ASSERT_TRUE(tapper().Tap("LevelCompletedWindow/Next")) << "still on screen";
    host.Step(UiTapper::kHoldFrames + 2);
    // Gives the closing window time to go and the crafting window time to fade in before the list
    // of windows is compared.
    host.Step(30);

    // The second click must leave the count at 1; a second completion would also move the player
    // on by more than one level.
    EXPECT_EQ(Fired(completed), 1);
    EXPECT_EQ(progress().CurrentLevelNumber(), 2);
    EXPECT_EQ(Windows(), Names{"CraftingWindow"});
    EXPECT_EQ(TextAt("CraftingWindow/Level"), "<b>Level 2</b>");
    EXPECT_EQ(host.log.Count(LogLevel::Error), 0u);
}

TEST_F(GameWindowsTest, RestartOnTheLevelFailedWindowPlaysTheLevelAgain) {
    const int started = Count<flow::LevelStarted>();
    ASSERT_TRUE(Tap("CraftingWindow/Start"));
    StepSeconds(3.5f);
    // Fails the level through the debug action of that name, so the test need not wait for the
    // player's car to lose.
    app().Resolve<debug::DebugPanel>().Invoke("Level fail");
    StepSeconds(3);
    ASSERT_EQ(Windows(), Names{"LevelFailedWindow"});
    EXPECT_EQ(TextAt("LevelFailedWindow/Panel/Level"), "<b>Level 1</b>");

    ASSERT_TRUE(Tap("LevelFailedWindow/Restart"));
    host.Step(30);
    // Two starts with the level number still at 1 tell a replay from an advance: the first start
    // came from the crafting window, the second from Restart.
    EXPECT_EQ(Fired(started), 2);
    EXPECT_EQ(progress().CurrentLevelNumber(), 1);
    EXPECT_EQ(Windows(), Names{"GameWindow"});
}

TEST_F(GameWindowsTest, TappingAPathThatNamesNothingIsAnErrorNamingIt) {
    // The first path has an existing window but no such child, the second has no such window on
    // screen. Both must return false and log the full path.
    EXPECT_FALSE(Tap("CraftingWindow/Launch"));
    EXPECT_FALSE(Tap("LevelCompletedWindow/Next"));
    EXPECT_TRUE(host.log.Contains("Tap: there is no UI element at \"CraftingWindow/Launch\""));
    EXPECT_TRUE(host.log.Contains("Tap: there is no UI element at \"LevelCompletedWindow/Next\""));
    EXPECT_EQ(Windows(), Names{"CraftingWindow"}) << "nothing happened";
}

TEST_F(GameWindowsTest, TheTapActionIsOneOfTheDebugActions) {
    auto& panel = app().Resolve<debug::DebugPanel>();
    // The text after "Tap " is the argument of the action, which the panel lists under the name
    // "Tap TEXT". Invoke() only begins the tap, so the frames for holding and releasing are
    // stepped by hand.
    EXPECT_TRUE(panel.Invoke("Tap CraftingWindow/Start"));
    host.Step(UiTapper::kHoldFrames + 2);
    EXPECT_EQ(Windows(), Names{"GameWindow"});
    EXPECT_THAT(panel.ActionNames(), ::testing::Contains("Tap TEXT"));
}

TEST_F(GameWindowsTest, ClosingTheCraftingWindowClosesTheSettingsWindow) {
    builder().CreateWindow<SettingsWindow>();
    ASSERT_EQ(Windows(), (Names{"CraftingWindow", "SettingsWindow"}));
    builder().FindWindow<CraftingWindow>()->Close();
    // No frame is stepped after Close(): both windows have to leave the list of current windows
    // within the call, even if they are still fading on screen.
    EXPECT_EQ(Windows(), Names{});
}

TEST_F(GameWindowsTest, TheHomeWindowStartsTheLevelToo) {
    // The crafting window is closed first so that the home window is the one that starts the
    // level, and the list at the end holds the game window alone.
    builder().FindWindow<CraftingWindow>()->Close();
    builder().CreateWindow<HomeWindow>();
    host.Step(30);
    const int switching = Count<flow::SwitchingToGame>();
    ASSERT_TRUE(Tap("HomeWindow/Start"));
    EXPECT_EQ(Fired(switching), 1);
    EXPECT_EQ(Windows(), Names{"GameWindow"});
}

TEST_F(GameWindowsTest, AMissingWindowTemplateIsAnErrorAndTheLevelStillStartsAndEnds) {
    // The process-wide template cache stands in for a game window template that failed to load.
    UiBuilder::Cache()["GameWindow"] = nullptr;
    ASSERT_TRUE(Tap("CraftingWindow/Start"));
    EXPECT_TRUE(host.log.Contains("Can't find window prefab for: GameWindow"));
    EXPECT_TRUE(host.log.ContainsPart("There is no countdown to wait for"));
    // The crafting window has closed and no game window could replace it, so the list is empty
    // while the level runs on.
    EXPECT_EQ(Windows(), Names{});
    bus().Fire(flow::LevelCompleting{});
    StepSeconds(3);
    EXPECT_EQ(Windows(), Names{"LevelCompletedWindow"});
    // The cache outlives this test. A null entry left in it would deny the game window to later
    // tests in the same process.
    UiBuilder::Cache().erase("GameWindow");
}

}  // namespace
}  // namespace gb::ui::testing
