/*
 * Tests the advertiser as a whole, then capping, watch history and configuration correction on
 * their own. In the advertiser tests a show is started, ended through the scripted provider and
 * judged by the journal, where sound, provider calls and signals stand in the order they happened.
 * The capping cases come from a table and need neither advertiser nor engine: they place watches
 * on the manual clock and ask once. Times are therefore set by the test, except for the
 * availability routine, which runs on stepped frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "AdsTestSupport.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/ads/AdCapping.h"
#include "game/ads/AdsInfoProvider.h"
#include "game/ads/Advertiser.h"
#include "game/ads/BannerRequested.h"
#include "game/ads/BannerStarted.h"
#include "game/ads/BannerWatched.h"
#include "game/ads/InterstitialAdRequested.h"
#include "game/ads/InterstitialAdStarted.h"
#include "game/ads/InterstitialAdWatched.h"
#include "game/ads/InterstitialConfig.h"
#include "game/ads/InterstitialsAvailabilityController.h"
#include "game/ads/RewardedAdRequested.h"
#include "game/ads/RewardedAdStarted.h"
#include "game/ads/RewardedAdWatched.h"
#include "game/core/CoroutineProvider.h"
#include "support/EngineContainer.h"
#include "support/HeadlessEngine.h"

namespace gb::ads::test {
namespace {

std::string Bool(bool value) {
    return value ? "True" : "False";
}

// The real advertiser with its real rules (capping, history, availability, configuration) over a
// scripted ad network, a hand-driven clock and a recording of the sound.
class AdvertiserTest : public ::testing::Test {
protected:
    // The rules enter the configuration before anything is bound or started, so a derived fixture
    // can choose them through this parameter.
    explicit AdvertiserTest(GeneralInterstitialConfig rules = {}) {
        config->General = rules;
        container.Bind<engine::di::SignalBus>().AsSingle();
        container.Bind<core::CoroutineProvider>().FromNewComponentOnNewGameObject().AsSingle();
        container.Bind<ITimeProvider>().FromInstance(clock);
        container.Bind<IAdDisabler>().FromInstance(disabler);
        container.Bind<IAdSoundMuter>().FromInstance(muter);
        container.Bind<IAdProvider>().FromInstance(provider);
        container.Bind<InterstitialConfig>().FromInstance(config);
        container.BindInterfacesTo<InterstitialsAvailabilityController>().AsSingle();
        container.Bind<IAdsInfoProvider>().To<AdsInfoProvider>().AsSingle();
        container.Bind<IAdCapping>().To<AdCapping>().AsSingle();
        container.BindInterfacesAndSelfTo<Advertiser>().AsSingle();
        auto& bus = container.Resolve<engine::di::SignalBus>();
        // The recorders subscribe before the container starts, and each writes one line per
        // signal.
        Record<InterstitialAdRequested>(bus, [](auto& s) { return s.placement + " " + Bool(s.isAdAvailable); });
        Record<InterstitialAdStarted>(bus, [](auto& s) { return s.placement; });
        Record<InterstitialAdWatched>(bus, [](auto& s) { return s.placement + " " + EnumToString(s.result); });
        Record<RewardedAdRequested>(bus, [](auto& s) { return s.placement + " " + Bool(s.isAdAvailable); });
        Record<RewardedAdStarted>(bus, [](auto& s) { return s.placement; });
        Record<RewardedAdWatched>(bus, [](auto& s) { return s.placement + " " + EnumToString(s.result); });
        Record<BannerRequested>(bus, [](auto& s) { return s.placement + " " + Bool(s.isAdAvailable); });
        Record<BannerStarted>(bus, [](auto& s) { return s.placement; });
        Record<BannerWatched>(bus, [](auto& s) { return s.placement; });
        container.Start();
        container.Inject(*config);  // as the configuration module does before it fills the object
        // The availability controller starts out switched off, and the configuration's switch
        // reaches it through PostProcess, which therefore has to run before a test may expect
        // interstitials.
        config->PostProcess();
        // Whatever start-up wrote, such as the provider's start, is dropped, so each test compares
        // only the lines it caused itself.
        journal.lines.clear();
    }

    // A line is the signal's type name and its description, for example "InterstitialAdWatched
    // LevelFailed Watched". The handler captures the fixture, so the journal has to exist for as
    // long as signals can arrive.
    template <class Signal, class Describe>
    void Record(engine::di::SignalBus& bus, Describe describe) {
        bus.DeclareSignal<Signal>();
        bus.Subscribe<Signal>(std::function<void(const Signal&)>(
            [this, describe](const Signal& s) { journal.Add(TypeName<Signal>() + " " + describe(s)); }));
    }

    Advertiser& advertiser() { return container.Resolve<Advertiser>(); }
    IAdsInfoProvider& history() { return container.Resolve<IAdsInfoProvider>(); }

    // The order of these members matters. The journal comes before the muter and the provider,
    // which keep references to it, and the container comes last, so it is destroyed first, while
    // the engine, the journal and the bound objects still exist.
    gb::test::HeadlessEngine host;
    Journal journal;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<FixedDisabler> disabler = std::make_shared<FixedDisabler>();
    std::shared_ptr<RecordingMuter> muter = std::make_shared<RecordingMuter>(journal);
    std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>(journal);
    std::shared_ptr<InterstitialConfig> config = std::make_shared<InterstitialConfig>();
    gb::test::EngineContainer container{host};
};

TEST_F(AdvertiserTest, AnInterstitialIsAnnouncedPlayedSilentlyAndRecordedInThatOrder) {
    auto shown = advertiser().ShowInterstitialAd("LevelFailed");
    // The sound goes off before the provider is called, so the ad does not start over the game's
    // sound. The started signal follows once the provider has handed back its task, which is still
    // pending here.
    EXPECT_EQ(journal.lines, (Lines{"InterstitialAdRequested LevelFailed True", "mute",
                                    "provider shows interstitial LevelFailed", "InterstitialAdStarted LevelFailed"}));
    EXPECT_TRUE(advertiser().IsMuted());
    EXPECT_FALSE(shown.IsCompleted());

    provider->End(AdWatchResult::Watched);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result(), AdWatchResult::Watched);
    EXPECT_EQ(journal.lines.back(), "InterstitialAdWatched LevelFailed Watched");
    // The sound is back before the watched signal goes out, so its listeners already find the game
    // unmuted.
    EXPECT_EQ(journal.lines[journal.lines.size() - 2], "unmute");
    EXPECT_FALSE(advertiser().IsMuted());
    ASSERT_EQ(history().AdInfos().size(), 1u);
    EXPECT_EQ(history().AdInfos()[0].Placement, "LevelFailed");
    EXPECT_EQ(history().AdInfos()[0].WatchResult, AdWatchResult::Watched);
}

TEST_F(AdvertiserTest, ARewardedAdClosedEarlyStillUnmutesAndCounts) {
    // An unavailable ad is reported as False in the request, yet the show goes ahead, and closing
    // it early still adds an entry to the history.
    provider->rewardedReady = false;
    auto shown = advertiser().ShowRewardedAd("Revive");
    provider->End(AdWatchResult::Closed);
    EXPECT_EQ(journal.lines, (Lines{"RewardedAdRequested Revive False", "mute", "provider shows rewarded Revive",
                                    "RewardedAdStarted Revive", "unmute", "RewardedAdWatched Revive Closed"}));
    EXPECT_EQ(shown.Result(), AdWatchResult::Closed);
    EXPECT_EQ(history().AdInfos().size(), 1u);
}

// However a show fails, the game's sound comes back; a failed show is no watch.
TEST_F(AdvertiserTest, AProviderFailureUnmutesFailsTheShowAndRecordsNothing) {
    for (bool rewarded : {false, true}) {
        journal.lines.clear();
        auto shown = rewarded ? advertiser().ShowRewardedAd("Revive") : advertiser().ShowInterstitialAd("LevelFailed");
        provider->Fail();
        ASSERT_TRUE(shown.IsCompleted());
        EXPECT_THROW(shown.Result(), std::runtime_error);
        // With "unmute" as the last line, no watched signal followed the failure. The provider's
        // exception reaches the caller through the task.
        EXPECT_EQ(journal.lines.back(), "unmute") << rewarded;
        EXPECT_FALSE(advertiser().IsMuted());
    }
    EXPECT_TRUE(history().AdInfos().empty());
}

TEST_F(AdvertiserTest, MissingPlacementsAreReplacedByTheGenericOnes) {
    auto interstitial = advertiser().ShowInterstitialAd("");
    provider->End(AdWatchResult::Watched);
    auto rewarded = advertiser().ShowRewardedAd("");
    provider->End(AdWatchResult::Watched);
    // The history is newest first: the rewarded ad was shown second and stands at index 0. Each
    // empty placement logs one error, which makes the two counted below.
    EXPECT_EQ(history().AdInfos()[0].Placement, "GenericRewarded");
    EXPECT_EQ(history().AdInfos()[1].Placement, "GenericInt");
    const auto errors = host.log.Texts(engine::core::LogLevel::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Placement was not set, using generic"), 2);
}

TEST_F(AdvertiserTest, TheSavedFlagStopsInterstitialsAndTheBannerButNotRewardedAds) {
    disabler->disabled = true;
    auto interstitial = advertiser().ShowInterstitialAd("LevelCompleted");
    // The task is complete at once with Disabled, and the empty journal shows that there was no
    // request signal, no muting and no provider call. The banner differs: its request is still
    // announced, with False, but the provider is not told to show it.
    ASSERT_TRUE(interstitial.IsCompleted());
    EXPECT_EQ(interstitial.Result(), AdWatchResult::Disabled);
    EXPECT_TRUE(journal.lines.empty());

    advertiser().ShowBanner();
    EXPECT_EQ(journal.lines, (Lines{"BannerRequested default False"}));

    journal.lines.clear();
    auto rewarded = advertiser().ShowRewardedAd("Revive");
    provider->End(AdWatchResult::Watched);
    EXPECT_EQ(rewarded.Result(), AdWatchResult::Watched);
    EXPECT_EQ(journal.lines.front(), "RewardedAdRequested Revive True");
}

TEST_F(AdvertiserTest, TheBannerIsAnnouncedAroundTheProvidersShow) {
    advertiser().ShowBanner();
    // A banner has no task to wait for, so its watched signal follows the started one directly.
    EXPECT_EQ(journal.lines, (Lines{"BannerRequested default True", "provider banner shown", "BannerStarted default",
                                    "BannerWatched default"}));
}

// The routine that watches availability also takes down a banner that must not show.
TEST_F(AdvertiserTest, TheAvailabilityCheckAnnouncesRewardedChangesOncePerSecondOfGameTime) {
    std::vector<bool> announced;
    advertiser().RewardedAdAvailabilityChanged().Subscribe([&](bool v) { announced.push_back(v); });
    provider->rewardedReady = false;
    // Thirty frames are half a second, too early for a check. Forty more bring the total to 70,
    // just past one second, and the change is announced. The next 120 frames cover further checks
    // that find the same value.
    host.Step(30);
    EXPECT_TRUE(announced.empty());
    host.Step(40);
    EXPECT_EQ(announced, (std::vector<bool>{false}));
    host.Step(120);
    EXPECT_EQ(announced.size(), 1u);  // no change, nothing said

    disabler->disabled = true;
    host.Step(70);
    EXPECT_NE(std::find(journal.lines.begin(), journal.lines.end(), "provider banner hidden"), journal.lines.end());
}

TEST_F(AdvertiserTest, TheProvidersEventsReachTheAdvertisersSubscribers) {
    std::vector<std::string> heard;
    advertiser().InterstitialAdAvailabilityChanged().Subscribe([&](bool v) { heard.push_back("int " + Bool(v)); });
    advertiser().RevenueReceived().Subscribe([&](const AdRevenueInfo& r) { heard.push_back(r.Network); });
    // The events are raised on the provider without stepping a frame, so they have to be passed on
    // synchronously.
    provider->interstitialChanged.Invoke(true);
    AdRevenueInfo paid;
    paid.Network = "MAX";
    provider->revenue.Invoke(paid);
    EXPECT_EQ(heard, (Lines{"int True", "MAX"}));
}

// The defaults leave out both the global timer and the groups, so Rules(5) restricts interstitials
// by level alone.
GeneralInterstitialConfig Rules(std::int32_t levelToShowAd, float global = 0,
                                std::vector<PlacementsCappingSetup> groups = {}) {
    GeneralInterstitialConfig rules;
    rules.LevelToShowAd = levelToShowAd;
    rules.GlobalTimeCapping = global;
    rules.SpecificCappings = std::move(groups);
    return rules;
}

class ThresholdTest : public AdvertiserTest {
protected:
    // Passing the rule to the base constructor puts it in place before PostProcess runs.
    ThresholdTest() : AdvertiserTest(Rules(5)) {}
};

// The threshold is inclusive: level 4 is refused without asking the provider, level 5 is passed on
// to it. Level 6 is high enough too, but then the provider's own answer is no.
TEST_F(ThresholdTest, BelowTheThresholdNothingIsAskedAtOrAboveItTheProviderDecides) {
    EXPECT_FALSE(advertiser().HasInterstitialAndNotCapped("LevelCompleted", 4));
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(advertiser().HasInterstitialAndNotCapped("LevelCompleted", 5));
    EXPECT_EQ(journal.lines, (Lines{"provider asked LevelCompleted"}));
    provider->interstitialReady = false;
    EXPECT_FALSE(advertiser().HasInterstitialAndNotCapped("LevelCompleted", 6));
}

TEST_F(AdvertiserTest, TheRemoteSwitchAndTheDebugToggleTurnEveryInterstitialCheckOff) {
    // This first check is the baseline: level 1 passes under the default rules, so the refusals
    // below come from the switches.
    EXPECT_TRUE(advertiser().HasInterstitialAndNotCapped("LevelFailed", 1));
    auto& availability = container.Resolve<IInterstitialsAvailabilityController>();
    availability.Toggle(false);
    EXPECT_FALSE(advertiser().HasInterstitialAndNotCapped("LevelFailed", 1));
    EXPECT_FALSE(advertiser().HasInterstitialAndNotCapped("LevelCompleted"));
    availability.Toggle(true);
    EXPECT_TRUE(advertiser().HasInterstitialAndNotCapped("LevelFailed", 1));

    // The debug toggle was left on, so the final refusal is due to the configuration alone. The
    // edited value is applied by calling PostProcess again.
    config->General->InterstitialsEnabled = false;
    config->PostProcess();
    EXPECT_FALSE(advertiser().HasInterstitialAndNotCapped("LevelFailed", 1));
}

TEST_F(AdvertiserTest, NothingIsShownBeforeTheConfigurationSwitchesInterstitialsOn) {
    // Built without a container or a configuration, so this is the controller's own initial state.
    InterstitialsAvailabilityController fresh;
    EXPECT_FALSE(fresh.IsAvailable());
}

// --- Capping against the watch history ---

struct Watch {
    std::string placement;
    int atSecond;
};
// One row of the table: the global capping and the group cappings in seconds, the watches so far,
// and the expected answer for one placement at one moment.
struct CappingCase {
    const char* name;
    float global;
    std::vector<PlacementsCappingSetup> groups;
    std::vector<Watch> watches;
    std::string asked;
    int atSecond;
    bool capped;
};

class CappingTest : public ::testing::TestWithParam<CappingCase> {};

// The configuration is used as given, without PostProcess, so the rows must hold sensible values
// themselves.
TEST_P(CappingTest, IsCappedFollowsTheGroupsAndTheGlobalTimer) {
    const auto& c = GetParam();
    engine::di::Container container;
    auto clock = std::make_shared<ManualClock>();
    auto config = std::make_shared<InterstitialConfig>();
    config->General = Rules(0, c.global, c.groups);
    container.Bind<ITimeProvider>().FromInstance(clock);
    container.Bind<InterstitialConfig>().FromInstance(config);
    container.Bind<IAdsInfoProvider>().To<AdsInfoProvider>().AsSingle();
    container.Bind<IAdCapping>().To<AdCapping>().AsSingle();
    // Offsets count from this moment and do not add up: watches at 0 and 50 and a question at 100
    // put the clock at start + 100.
    const auto start = clock->now;
    for (const auto& watch : c.watches) {
        clock->now = start + std::chrono::seconds(watch.atSecond);
        container.Resolve<IAdsInfoProvider>().RegisterAdWatch(watch.placement, AdWatchResult::Watched);
    }
    clock->now = start + std::chrono::seconds(c.atSecond);
    EXPECT_EQ(container.Resolve<IAdCapping>().IsCapped(c.asked), c.capped);
}

// Both ways of ending a level share one timer of 120 seconds, so an ad after a failed level also
// delays the one after a completed level.
const std::vector<PlacementsCappingSetup> kEndOfLevel{{{"LevelCompleted", "LevelFailed"}, 120}};

// A placement is capped while the time since the newest relevant watch is below the limit: 59 of
// 60 seconds caps, exactly 60 does not. Any watch counts for the global timer, so a revive at 50
// still caps at 100, since 50 < 60. For a group only its members count, and the newest decides:
// 200 - 100 = 100 < 120. With several groups one is enough: the "Bonus" watch caps through the
// second group, as 200 < 300, although the first has no watch.
INSTANTIATE_TEST_SUITE_P(
    Table, CappingTest,
    ::testing::Values(
        CappingCase{"NothingWatchedNeverCaps", 60, kEndOfLevel, {}, "LevelCompleted", 0, false},
        CappingCase{"GlobalJustBefore", 60, {}, {{"LevelCompleted", 0}}, "LevelCompleted", 59, true},
        CappingCase{"GlobalExactlyAtTheEndIsFree", 60, {}, {{"LevelCompleted", 0}}, "LevelCompleted", 60, false},
        CappingCase{"AGroupMateCaps", 0, kEndOfLevel, {{"LevelFailed", 0}}, "LevelCompleted", 119, true},
        CappingCase{"TheGroupFreesAtItsCapping", 0, kEndOfLevel, {{"LevelFailed", 0}}, "LevelCompleted", 120, false},
        CappingCase{"OutsideEveryGroupOnlyGlobalCounts", 30, kEndOfLevel, {{"LevelFailed", 0}}, "Other", 40, false},
        CappingCase{"OutsideEveryGroupGlobalStillCaps", 30, kEndOfLevel, {{"LevelFailed", 0}}, "Other", 20, true},
        CappingCase{"ARewardedWatchResetsTheGlobalTimer",
                    60,
                    {},
                    {{"LevelCompleted", 0}, {"Revive", 50}},
                    "LevelCompleted",
                    100,
                    true},
        CappingCase{"TheNewestWatchOfTheGroupCounts",
                    0,
                    kEndOfLevel,
                    {{"LevelCompleted", 0}, {"LevelFailed", 100}},
                    "LevelCompleted",
                    200,
                    true},
        CappingCase{"AnyOfSeveralGroupsCaps",
                    0,
                    {{{"LevelCompleted"}, 10}, {{"LevelCompleted", "Bonus"}, 300}},
                    {{"Bonus", 0}},
                    "LevelCompleted",
                    200,
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdsHistoryTest, KeepsTheNewest32AndForgetsWhatFellOut) {
    engine::di::Container container;
    auto clock = std::make_shared<ManualClock>();
    container.Bind<ITimeProvider>().FromInstance(clock);
    container.Bind<IAdsInfoProvider>().To<AdsInfoProvider>().AsSingle();
    auto& history = container.Resolve<IAdsInfoProvider>();
    // Without a watch the time since the last one is the largest duration, which reads as longer
    // ago than any capping. A placement that fell out of the history gives the same answer.
    EXPECT_EQ(history.TimeSinceLastAdWatched(), IAdsInfoProvider::Duration::max());
    for (int i = 0; i < 40; ++i) {
        history.RegisterAdWatch("p" + std::to_string(i), AdWatchResult::Watched);
        clock->Advance(1s);
    }
    // The entries p0 to p39 are registered one second apart, so p0 to p7 fall out of the 32 kept.
    // The clock ends at second 40: p8, registered at second 8, is 32 s old, and p39 is 1 s old.
    ASSERT_EQ(history.AdInfos().size(), 32u);
    EXPECT_EQ(history.AdInfos().front().Placement, "p39");
    EXPECT_EQ(history.AdInfos().back().Placement, "p8");
    EXPECT_EQ(history.TimeSinceLastAdWatched("p7"), IAdsInfoProvider::Duration::max());
    EXPECT_EQ(history.TimeSinceLastAdWatched("p8"), std::chrono::seconds(32));
    EXPECT_EQ(history.TimeSinceLastAdWatched(), std::chrono::seconds(1));
}

TEST(InterstitialConfigTest, SenselessValuesAreNamedInTheLogAndCorrected) {
    // The capture has to exist before PostProcess runs in order to catch its messages.
    engine::core::LogCapture log;
    InterstitialConfig config;
    config.General = Rules(-2, -5, {{{"LevelFailed", "LevelFailed", "LevelCompleted"}, -1}});
    config.PostProcess();
    // Negative numbers are raised to 0, which switches the rule off instead of rejecting the
    // configuration. A repeated placement is removed and the others keep their order.
    EXPECT_EQ(config.General->LevelToShowAd, 0);
    EXPECT_EQ(config.General->GlobalTimeCapping, 0);
    EXPECT_EQ(config.General->SpecificCappings[0].TimeCapping, 0);
    EXPECT_EQ(config.General->SpecificCappings[0].PlacementsGroup, (Lines{"LevelFailed", "LevelCompleted"}));
    EXPECT_TRUE(log.ContainsPart("LevelToShowAd is -2"));
    EXPECT_TRUE(log.ContainsPart("GlobalTimeCapping is -5"));
    EXPECT_TRUE(log.ContainsPart("placement \"LevelFailed\" is listed twice"));
}

}  // namespace
}  // namespace gb::ads::test
