// The ads inside the whole game, headless: the fake ad network of debug builds, the interstitial
// between a lost level and its restart, and the revive offer, driven through the real windows.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/ads/Advertiser.h"
#include "game/ads/IAdsInfoProvider.h"
#include "game/fakeads/FakeAdProvider.h"
#include "game/debug/DebugPanel.h"
#include "game/levels/ILevelStateProvider.h"
#include "game/levels/ITimeCounterController.h"
#include "game/signals/ProcessFail.h"
#include "game/sound/Sounds.h"
#include "game/spawning/BattleStateJson.h"
#include "game/ui/FakeAdWindow.h"
#include "game/ui/FakeBannerPanel.h"
#include "game/ui/GameSession.h"
#include "game/ui/ReviveWindow.h"

namespace gb::ads::test {
namespace {

using Lines = std::vector<std::string>;

// The helpers look up services and windows anew on each call, because windows open and close while
// a test runs; a pointer kept across steps may refer to a window that is gone.
class AdsFlowTest : public ui::testing::GameSession {
protected:
    // ASSERT_TRUE returns from this helper alone: a refused action is reported by its name, but
    // the calling test runs on.
    void Invoke(const std::string& action) { ASSERT_TRUE(app().Resolve<debug::DebugPanel>().Invoke(action)) << action; }
    // A level past the tutorials and at the interstitial threshold, fought until the cars run;
    // seeded, so that every run fights the same battle (a revived car must not win it within seconds).
    void StartLevel(int number = 5) {
        engine::core::Random::Seed(5);
        Invoke("Choose level " + std::to_string(number));
        Invoke("Start level");
        StepSeconds(6);
        ASSERT_EQ(Windows(), (Lines{"GameWindow"}));
    }
    Advertiser& advertiser() { return app().Resolve<Advertiser>(); }
    // Each watch becomes its placement and result, such as "LevelFailed Watched". Closed ads are
    // listed too, so an empty list means that no ad ended.
    Lines History() {
        Lines lines;
        for (auto& info : app().Resolve<IAdsInfoProvider>().AdInfos())
            lines.push_back(info.Placement + " " + EnumToString(info.WatchResult));
        return lines;
    }
    // The first car not marked as a bot is taken as the player's. If the battle lists no such car,
    // the player counts as dead.
    bool PlayerAlive() {
        const auto battle = spawning::BattleStateJson(app());
        for (auto& car : battle["cars"])
            if (!car["bot"].get<bool>()) return car["alive"].get<bool>();
        return false;
    }
    levels::LevelState State() { return app().Resolve<levels::ILevelStateProvider>().CurrentState(); }
    ui::ReviveWindow* Revive() { return builder().FindWindow<ui::ReviveWindow>(); }
    // Thirty frames are half a second, and the countdown is already running during them. The
    // countdown tests include this in their sums: 0.5 s here and 1 s of stepping make 1.5 s.
    void FailToTheRevive() {
        bus().Fire(flow::ProcessFail{});
        host.Step(30);
        ASSERT_NE(Revive(), nullptr);
    }
};

TEST_F(AdsFlowTest, TheFakeNetworkIsInUseAndNothingIsAvailableDuringItsFirstFourSeconds) {
    EXPECT_EQ(DynamicTypeName(advertiser().Provider()), "FakeAdProvider");
    EXPECT_EQ(FakeAdProvider::EditorInstance, &advertiser().Provider());
    // Start-up took a few seconds already; a fresh provider shows the delay.
    auto fresh = app().Instantiate<FakeAdProvider>();
    // The delay counts from this Start, so the checks fall at 3.9 s and 4.1 s, on either side of
    // the four seconds.
    fresh->Start();
    StepSeconds(3.9f);
    EXPECT_FALSE(fresh->HasRewardedVideos());
    StepSeconds(0.2f);
    EXPECT_TRUE(fresh->HasInterstitialVideos());
}

TEST_F(AdsFlowTest, RestartingALostLevelShowsTheFakeInterstitialAndWatchingItRestarts) {
    StartLevel();
    Invoke("Level fail");
    StepSeconds(3);
    ASSERT_TRUE(Tap("LevelFailedWindow/Restart"));
    host.Step(20);
    auto* ad = builder().FindWindow<ui::FakeAdWindow>();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->placement->GetText(), "LevelFailed");
    // This object tells the two kinds of ad apart in the same window: inactive for an
    // interstitial, active for the revive ad.
    EXPECT_FALSE(ad->enableWhenRewarded->activeSelf());
    EXPECT_TRUE(advertiser().IsMuted());
    EXPECT_TRUE(app().Resolve<sound::Sounds>().IsMuted()) << "the game's mixer falls silent under the ad";

    ASSERT_TRUE(Tap("FakeAdWindow/Watch"));
    StepSeconds(1);
    EXPECT_EQ(History(), (Lines{"LevelFailed Watched"}));
    EXPECT_FALSE(advertiser().IsMuted());
    EXPECT_FALSE(app().Resolve<sound::Sounds>().IsMuted());
    EXPECT_EQ(builder().FindWindow<ui::FakeAdWindow>(), nullptr);
    EXPECT_EQ(State(), levels::LevelState::Started);
}

TEST_F(AdsFlowTest, BelowTheThresholdALostLevelRestartsWithoutAnAd) {
    StartLevel(3);
    Invoke("Level fail");
    StepSeconds(3);
    ASSERT_TRUE(Tap("LevelFailedWindow/Restart"));
    host.Step(20);
    // Level 3 lies under the threshold that level 5 meets. The empty history also rules out an ad
    // that opened and ended within these twenty frames.
    EXPECT_EQ(builder().FindWindow<ui::FakeAdWindow>(), nullptr);
    EXPECT_TRUE(History().empty());
}

TEST_F(AdsFlowTest, AWatchedReviveAdClosesTheOfferAndTheLevelGoesOn) {
    StartLevel();
    FailToTheRevive();
    ASSERT_TRUE(Tap("ReviveWindow/Revive"));
    auto* ad = builder().FindWindow<ui::FakeAdWindow>();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->placement->GetText(), "Revive");
    EXPECT_TRUE(ad->enableWhenRewarded->activeSelf());

    ASSERT_TRUE(Tap("FakeAdWindow/Watch"));
    // Five seconds are more than the countdown had left, so a countdown still running behind the
    // closed offer would have failed the level by now.
    StepSeconds(5);
    EXPECT_EQ(Revive(), nullptr);
    EXPECT_EQ(Windows(), (Lines{"GameWindow"}));
    EXPECT_EQ(State(), levels::LevelState::Started);
    EXPECT_TRUE(PlayerAlive()) << spawning::BattleStateJson(app()).dump(1);
    EXPECT_FALSE(app().Resolve<levels::ITimeCounterController>().GamePlayTimeCounter().IsPaused());
    EXPECT_EQ(History(), (Lines{"Revive Watched"}));
}

TEST_F(AdsFlowTest, WhenTheCountdownRunsOutTheLevelFails) {
    StartLevel();
    FailToTheRevive();
    // The label rounds up: half a second into a three-second countdown 2.5 s are left, shown as
    // "3"; one second later 1.5 s are left, shown as "2", and the fill is 1.5 / 3 = 0.5.
    EXPECT_EQ(Revive()->secondsLabel->GetText(), "3");
    StepSeconds(1);  // 1.5 s into the countdown
    EXPECT_EQ(Revive()->secondsLabel->GetText(), "2");
    EXPECT_NEAR(Revive()->fillImage->fillAmount, 0.5f, 0.05f);
    StepSeconds(5);
    EXPECT_EQ(Revive(), nullptr);
    EXPECT_EQ(Windows(), (Lines{"LevelFailedWindow"}));
    EXPECT_TRUE(History().empty());
}

TEST_F(AdsFlowTest, AClosedReviveAdResumesTheCountdownWhereItPaused) {
    StartLevel();
    FailToTheRevive();
    StepSeconds(1);
    ASSERT_TRUE(Tap("ReviveWindow/Revive"));
    // Read after the tap, when the ad already holds the countdown, so the value can be compared
    // exactly once the wait is over.
    const float left = Revive()->time;
    StepSeconds(4);  // longer than the countdown had left: it holds while the ad plays
    ASSERT_NE(Revive(), nullptr);
    EXPECT_FLOAT_EQ(Revive()->time, left);

    ASSERT_TRUE(Tap("FakeAdWindow/Close"));
    EXPECT_EQ(History(), (Lines{"Revive Closed"}));
    ASSERT_NE(Revive(), nullptr);
    // Less than before shows that the countdown runs again. Staying within half a second of the
    // old value shows that it neither started over from 3 nor subtracted the four seconds spent in
    // the ad.
    EXPECT_LT(Revive()->time, left);
    EXPECT_GT(Revive()->time, left - 0.5f);
    EXPECT_TRUE(Revive()->reviveButton->interactable);
    StepSeconds(6);
    EXPECT_EQ(Windows(), (Lines{"LevelFailedWindow"}));
}

TEST_F(AdsFlowTest, OnATutorialLevelTheFailComesAtOnceWithoutAnOffer) {
    StartLevel(1);
    // The signal is fired directly because FailToTheRevive asserts that an offer appears, and here
    // none may.
    bus().Fire(flow::ProcessFail{});
    host.Step(5);
    EXPECT_EQ(Revive(), nullptr);
    StepSeconds(4);
    EXPECT_EQ(Windows(), (Lines{"LevelFailedWindow"}));
}

// An ad window taken away with its scene must not leave the game silent or its caller waiting.
TEST_F(AdsFlowTest, AFakeAdWindowDestroyedWithoutAChoiceEndsItsAdClosed) {
    auto shown = advertiser().ShowInterstitialAd("LevelCompleted");
    host.Step(5);
    auto* ad = builder().FindWindow<ui::FakeAdWindow>();
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(advertiser().IsMuted());
    // Neither Watch nor Close is tapped, so the destruction of the window is all that can complete
    // the pending task and bring the sound back.
    ad->gameObject().world().Destroy(ad->gameObject());
    host.Step(2);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result(), AdWatchResult::Closed);
    EXPECT_FALSE(advertiser().IsMuted());
}

TEST_F(AdsFlowTest, TheDebugBannerControlsShowAndHideTheFakeBanner) {
    Invoke("Show banner");
    host.Step(2);
    auto banners = host.world().FindObjectsOfType<ui::FakeBannerPanel>();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_TRUE(banners[0]->IsVisible());
    Invoke("Hide banner");
    // The panel found while visible is read again after hiding, without another frame: hiding has
    // to act at once and leave the object alive.
    EXPECT_FALSE(banners[0]->IsVisible());
}

}  // namespace
}  // namespace gb::ads::test
