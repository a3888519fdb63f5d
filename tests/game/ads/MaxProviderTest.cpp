/*
 * Drives ApplovinMaxAdProvider on a headless engine against a scripted IMaxSdk, so loads, retries,
 * shows, revenue and banners are checked without a network. The provider registers its callbacks
 * with the double; the test plays them by hand and compares the recorded requests, the announced
 * availability and the result of the pending show. Retry tests step the engine and measure on its
 * clock. The order is fixed: the provider is started first, then the service reports itself
 * initialised, and only then are ads marked ready.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AdsTestSupport.h"
#include "engine/di/Container.h"
#include "game/ads/ApplovinMaxAdProvider.h"
#include "game/ads/ApplovinMaxAdsInstaller.h"
#include "game/ads/sdk/IMaxSdk.h"
#include "support/EngineContainer.h"
#include "support/HeadlessEngine.h"

namespace gb::ads::test {
namespace {

using sdk::MaxAdInfo;
using sdk::MaxErrorInfo;

constexpr const char* kInterstitialUnit = "int-unit";
constexpr const char* kRewardedUnit = "rw-unit";
constexpr const char* kBannerUnit = "banner-unit";

// The mediation service as a script: it records what it is asked and the test plays its callbacks.
class ScriptedMaxSdk : public sdk::IMaxSdk {
public:
    void SetSdkInitializedCallback(std::function<void()> f) override { onInitialized = std::move(f); }
    void SetSdkKey(const std::string& key) override { calls.push_back("key " + key); }
    void InitializeSdk() override { calls.push_back("initialize"); }
    bool IsInitialized() const override { return initialized; }
    void SetInterstitialCallbacks(FullscreenCallbacks c) override { interstitial = std::move(c); }
    void LoadInterstitial(const std::string& id) override { calls.push_back("load " + id); }
    bool IsInterstitialReady(const std::string& id) const override {
        return id == kInterstitialUnit && interstitialReady;
    }
    void ShowInterstitial(const std::string& id, const std::string& placement) override {
        calls.push_back("show " + id + " " + placement);
    }
    void SetRewardedAdCallbacks(FullscreenCallbacks c) override { rewarded = std::move(c); }
    void LoadRewardedAd(const std::string& id) override { calls.push_back("load " + id); }
    bool IsRewardedAdReady(const std::string& id) const override { return id == kRewardedUnit && rewardedReady; }
    void ShowRewardedAd(const std::string& id, const std::string& placement) override {
        calls.push_back("show " + id + " " + placement);
    }
    void SetBannerRevenuePaidCallback(AdCallback f) override { bannerRevenue = std::move(f); }
    void CreateBanner(const std::string& id) override { calls.push_back("create banner " + id); }
    // The four components are summed into one number, which to_string prints with six decimals:
    // all zeros give 0.000000, opaque black would give 1.000000.
    void SetBannerBackgroundColor(const std::string&, float r, float g, float b, float a) override {
        calls.push_back("banner colour " + std::to_string(r + g + b + a));
    }
    void ShowBanner(const std::string& id) override { calls.push_back("show banner " + id); }
    void HideBanner(const std::string& id) override { calls.push_back("hide banner " + id); }
    void ShowMediationDebugger() override { calls.push_back("debugger"); }

    // The flag is set before the callback runs, so a handler that asks IsInitialized() gets true.
    // The provider must have registered its callback by then, because calling an empty
    // std::function throws.
    void Initialize() {
        initialized = true;
        onInitialized();
    }

    Lines calls;
    bool initialized = false;
    bool interstitialReady = false;
    bool rewardedReady = false;
    std::function<void()> onInitialized;
    FullscreenCallbacks interstitial, rewarded;
    AdCallback bannerRevenue;
};

AppLovinMaxSettings ValidSettings() {
    AppLovinMaxSettings settings;
    settings.SdkKey = "key-1";
    settings.AndroidInterstitialAdUnitId = kInterstitialUnit;
    settings.AndroidRewardedAdUnitId = kRewardedUnit;
    settings.AndroidBannerAdUnitId = kBannerUnit;
    return settings;
}

class MaxProviderTest : public ::testing::Test {
protected:
    explicit MaxProviderTest(
        std::shared_ptr<AppLovinMaxSettings> settings = std::make_shared<AppLovinMaxSettings>(ValidSettings())) {
        container.Bind<sdk::IMaxSdk>().FromInstance(sdkDouble);
        if (settings) container.Bind<AppLovinMaxSettings>().FromInstance(settings);
        container.Bind<ApplovinMaxAdProvider>().AsSingle();
        provider().Start();
        provider().InterstitialAdAvailabilityChanged().Subscribe(
            [this](bool v) { availability.push_back(std::string("int ") + (v ? "True" : "False")); });
        provider().RewardedAdAvailabilityChanged().Subscribe(
            [this](bool v) { availability.push_back(std::string("rw ") + (v ? "True" : "False")); });
    }
    // Resolving on each use relies on AsSingle: it returns the instance that the constructor
    // started and subscribed to.
    ApplovinMaxAdProvider& provider() { return container.Resolve<ApplovinMaxAdProvider>(); }
    // Brings the service up with both kinds ready. The first loads and the banner creation are
    // wiped from the record, so a test then sees only the requests it caused itself.
    void Ready() {
        sdkDouble->Initialize();
        sdkDouble->interstitialReady = sdkDouble->rewardedReady = true;
        sdkDouble->calls.clear();
    }
    static MaxAdInfo Info(const std::string& unit) { return MaxAdInfo{unit, "Unity", "net-pl", "pl", "cr-7", 0.0125}; }
    // The seconds between consecutive loads of a unit, measured on the virtual clock.
    std::vector<double> LoadGaps(const std::string& unit, int failures, bool succeedFirst = false) {
        std::vector<double> gaps;
        double last = host.clock().realtimeSinceStartup();
        int loads = 0;
        auto& callbacks = unit == kInterstitialUnit ? sdkDouble->interstitial : sdkDouble->rewarded;
        if (succeedFirst) callbacks.loaded(unit, Info(unit));
        callbacks.loadFailed(unit, MaxErrorInfo{-1, "no fill"});
        // The frame bound ends the loop when a retry never comes; the list is then too short and
        // the comparison fails. It tests the host's own frame number, so several calls in one test
        // share it.
        while (loads < failures && host.frame() < 20000) {
            host.Step();
            const auto count = std::count(sdkDouble->calls.begin(), sdkDouble->calls.end(), "load " + unit);
            if (count == 0) continue;
            sdkDouble->calls.clear();
            const double now = host.clock().realtimeSinceStartup();
            // A load is noticed only after a whole frame, so the gap can run slightly over the
            // delay; rounding turns 2.02 into 2.
            gaps.push_back(std::round(now - last));
            last = now;
            if (++loads < failures) callbacks.loadFailed(unit, MaxErrorInfo{-1, "no fill"});
        }
        return gaps;
    }

    gb::test::HeadlessEngine host;
    std::shared_ptr<ScriptedMaxSdk> sdkDouble = std::make_shared<ScriptedMaxSdk>();
    gb::test::EngineContainer container{host};
    Lines availability;
};

// The record is not cleared between the two checks, so the second list repeats the first two calls
// and shows that loads and banner wait for the callback.
TEST_F(MaxProviderTest, StartingInitialisesTheServiceThenLoadsBothKindsAndMakesATransparentBanner) {
    EXPECT_EQ(sdkDouble->calls, (Lines{"key key-1", "initialize"}));
    EXPECT_FALSE(provider().HasInterstitialVideos());
    sdkDouble->Initialize();
    EXPECT_EQ(sdkDouble->calls, (Lines{"key key-1", "initialize", "load int-unit", "load rw-unit",
                                       "create banner banner-unit", "banner colour 0.000000"}));
}

// The delay doubles with each failure in a row and stops growing at 32 seconds. The rewarded unit
// starts at 2 although the interstitial has just failed twice, so each kind keeps its own count.
TEST_F(MaxProviderTest, FailedLoadsBackOffTwoFourEightSixteenThirtyTwoThenStayAtThirtyTwo) {
    sdkDouble->Initialize();
    sdkDouble->calls.clear();
    EXPECT_EQ(LoadGaps(kInterstitialUnit, 7), (std::vector<double>{2, 4, 8, 16, 32, 32, 32}));
    // A load that succeeds starts the sequence again.
    EXPECT_EQ(LoadGaps(kInterstitialUnit, 2, true), (std::vector<double>{2, 4}));
    EXPECT_EQ(LoadGaps(kRewardedUnit, 3), (std::vector<double>{2, 4, 8}));
}

TEST_F(MaxProviderTest, TheBackOffRunsOnRealTimeEvenWhenTheGameIsPaused) {
    sdkDouble->Initialize();
    sdkDouble->calls.clear();
    // At a time scale of zero a delay in game time would not end, and LoadGaps would return an
    // empty list at its frame bound.
    host.clock().SetTimeScale(0);
    EXPECT_EQ(LoadGaps(kInterstitialUnit, 2), (std::vector<double>{2, 4}));
}

struct CallbackPath {
    const char* name;
    bool rewarded;
    std::vector<std::string> callbacks;  // played in order after the show
    AdWatchResult result;
};

class MaxCallbackPathTest : public MaxProviderTest, public ::testing::WithParamInterface<CallbackPath> {};

// Callback names in the table must match the strings compared in the loop, since any other name
// plays nothing. The extra hidden at the end arrives when the show is over, so it may only be
// logged, and the continuation must have run once.
TEST_P(MaxCallbackPathTest, EveryPathEndsInExactlyOneResult) {
    const auto& path = GetParam();
    Ready();
    const std::string unit = path.rewarded ? kRewardedUnit : kInterstitialUnit;
    auto& callbacks = path.rewarded ? sdkDouble->rewarded : sdkDouble->interstitial;
    auto shown = path.rewarded ? provider().ShowRewardedAd("Revive") : provider().ShowInterstitialAd("LevelFailed");
    EXPECT_EQ(sdkDouble->calls.front(), "show " + unit + (path.rewarded ? " Revive" : " LevelFailed"));
    int completions = 0;
    shown.ContinueWith([&] { ++completions; });
    for (const auto& name : path.callbacks) {
        if (name == "clicked") callbacks.clicked(unit, Info(unit));
        if (name == "reward") callbacks.receivedReward(unit, Info(unit));
        if (name == "displayed") callbacks.displayed(unit, Info(unit));
        if (name == "hidden") callbacks.hidden(unit, Info(unit));
        if (name == "displayFailed") callbacks.displayFailed(unit, MaxErrorInfo{3, "no view"}, Info(unit));
        if (name == "loadFailed") callbacks.loadFailed(unit, MaxErrorInfo{2, "no fill"});
    }
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result(), path.result);
    // A late callback of the same show reports nothing again.
    callbacks.hidden(unit, Info(unit));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(host.log.ContainsPart("with no show pending"));
}

// An interstitial counts as watched once it closes, while a rewarded ad needs its reward before
// hidden, or the result is Closed. A click outranks the reward: clicked, reward, hidden gives
// Clicked. GoogleTest needs the names to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Paths, MaxCallbackPathTest,
    ::testing::Values(
        CallbackPath{"InterstitialClosedIsWatched", false, {"hidden"}, AdWatchResult::Watched},
        CallbackPath{"InterstitialClicked", false, {"clicked", "hidden"}, AdWatchResult::Clicked},
        CallbackPath{"InterstitialDisplayFailed", false, {"displayFailed"}, AdWatchResult::Closed},
        CallbackPath{"InterstitialLoadFailedWhileShowing", false, {"loadFailed"}, AdWatchResult::NotAvailable},
        CallbackPath{"RewardedClosedBeforeTheReward", true, {"displayed", "hidden"}, AdWatchResult::Closed},
        CallbackPath{"RewardedWithTheReward", true, {"displayed", "reward", "hidden"}, AdWatchResult::Watched},
        CallbackPath{"RewardedClickedStaysClicked", true, {"clicked", "reward", "hidden"}, AdWatchResult::Clicked},
        CallbackPath{"RewardedDisplayFailed", true, {"displayFailed"}, AdWatchResult::Closed}),
    [](const auto& info) { return std::string(info.param.name); });

// Both kinds share one pending show: the second call completes the first with Closed before it
// returns, and later rewarded callbacks decide only the second.
TEST_F(MaxProviderTest, AShowWhileAnotherIsPendingClosesThePreviousOne) {
    Ready();
    auto first = provider().ShowInterstitialAd("LevelFailed");
    auto second = provider().ShowRewardedAd("Revive");
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result(), AdWatchResult::Closed);
    EXPECT_TRUE(host.log.Contains(
        "ShowRewardedAd called, but currently shown ad is supposedly not over yet. Closing previous."));
    sdkDouble->rewarded.receivedReward(kRewardedUnit, Info(kRewardedUnit));
    sdkDouble->rewarded.hidden(kRewardedUnit, Info(kRewardedUnit));
    EXPECT_EQ(second.Result(), AdWatchResult::Watched);
}

TEST_F(MaxProviderTest, ARewardedLoadFailureDoesNotEndAPendingShow) {
    Ready();
    auto shown = provider().ShowRewardedAd("Revive");
    // The same callback ends a pending interstitial with NotAvailable, as the table above expects;
    // for a rewarded ad it is logged and the show keeps waiting.
    sdkDouble->rewarded.loadFailed(kRewardedUnit, MaxErrorInfo{2, "no fill"});
    EXPECT_FALSE(shown.IsCompleted());
    EXPECT_TRUE(host.log.Contains("Failed to load rewarded: rw-unit. Error : no fill"));
}

// The ready flags are still false because Ready is not called. Readiness queries are not recorded,
// so an empty list means no show and no load was requested.
TEST_F(MaxProviderTest, NothingReadyMeansNotAvailableAtOnceWithoutAskingTheService) {
    sdkDouble->Initialize();
    sdkDouble->calls.clear();
    auto shown = provider().ShowInterstitialAd("LevelFailed");
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result(), AdWatchResult::NotAvailable);
    EXPECT_TRUE(sdkDouble->calls.empty());
}

TEST_F(MaxProviderTest, LoadsAndShowsAnnounceAvailability) {
    Ready();
    sdkDouble->interstitial.loaded(kInterstitialUnit, Info(kInterstitialUnit));
    EXPECT_EQ(availability, (Lines{"int True"}));
    EXPECT_TRUE(host.log.Contains("Interstitial is loaded: int-unit"));
    availability.clear();
    auto shown = provider().ShowInterstitialAd("LevelFailed");
    // Readiness drops between the show and its closing, so the record tells the two announcements
    // apart: int True belongs to the show, int False to the hidden callback.
    sdkDouble->interstitialReady = false;
    sdkDouble->interstitial.hidden(kInterstitialUnit, Info(kInterstitialUnit));
    EXPECT_EQ(availability, (Lines{"int True", "rw True", "int False"}));
}

// No show is pending, so revenue must not depend on one. Network names the mediator, MAX, Source
// the network that filled the ad, and the amount passes unscaled.
TEST_F(MaxProviderTest, EveryPaidImpressionBecomesARevenueRecord) {
    Ready();
    std::vector<AdRevenueInfo> paid;
    provider().RevenueReceived().Subscribe([&](const AdRevenueInfo& info) { paid.push_back(info); });
    sdkDouble->interstitial.revenuePaid(kInterstitialUnit, Info(kInterstitialUnit));
    sdkDouble->rewarded.revenuePaid(kRewardedUnit, Info(kRewardedUnit));
    sdkDouble->bannerRevenue(kBannerUnit, Info(kBannerUnit));
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_EQ(paid[0].Network, "MAX");
    EXPECT_EQ(paid[0].Source, "Unity");
    EXPECT_EQ(paid[0].Placement, "pl");
    EXPECT_EQ(paid[0].AdNetworkPlacement, "net-pl");
    EXPECT_EQ(paid[0].AdUnitId, kInterstitialUnit);
    EXPECT_EQ(paid[0].CreativeId, "cr-7");
    EXPECT_EQ(paid[0].Currency, "USD");
    EXPECT_DOUBLE_EQ(paid[0].Value, 0.0125);
    EXPECT_EQ(paid[0].AdFormat, AdFormat::Interstitial);
    EXPECT_EQ(paid[1].AdFormat, AdFormat::Rewarded);
    EXPECT_EQ(paid[2].AdFormat, AdFormat::Banner);
}

// A foreign unit id is turned away before the callback can end the pending show, leaving only a
// log line.
TEST_F(MaxProviderTest, CallbacksForAnotherAdUnitAreIgnored) {
    Ready();
    auto shown = provider().ShowInterstitialAd("LevelFailed");
    sdkDouble->interstitial.hidden("someone-elses-unit", Info("someone-elses-unit"));
    EXPECT_FALSE(shown.IsCompleted());
    EXPECT_TRUE(
        host.log.Contains("Ignoring a interstitial callback for ad unit someone-elses-unit, which is not this game's"));
}

TEST_F(MaxProviderTest, TheBannerShowsAndHidesItsUnit) {
    Ready();
    provider().ShowBanner();
    provider().HideBanner();
    EXPECT_EQ(sdkDouble->calls, (Lines{"show banner banner-unit", "hide banner banner-unit"}));
}

class MaxWithoutKeyTest : public MaxProviderTest {
protected:
    MaxWithoutKeyTest() : MaxProviderTest(std::make_shared<AppLovinMaxSettings>()) {}
};

// Start has already run in the fixture, so an empty record means neither key nor start request
// went out. The show still completes at once, so a caller does not hang.
TEST_F(MaxWithoutKeyTest, WithoutAKeyTheServiceNeverStartsAndNothingIsAvailable) {
    EXPECT_TRUE(sdkDouble->calls.empty());
    EXPECT_FALSE(provider().HasRewardedVideos());
    auto shown = provider().ShowRewardedAd("Revive");
    EXPECT_EQ(shown.Result(), AdWatchResult::NotAvailable);
}

// Validation goes on after the first gap and logs one error for each. The capture is cleared
// before the complete settings are tried, or the four earlier errors would still be there.
TEST(ApplovinMaxSettingsTest, ValidationNamesEveryMissingParameter) {
    engine::core::LogCapture log;
    AppLovinMaxSettings settings;
    settings.AndroidRewardedAdUnitId = "";
    EXPECT_FALSE(ApplovinMaxAdsInstaller::Validate(settings));
    EXPECT_EQ(log.Texts(engine::core::LogLevel::Error),
              (Lines{"AppLovin Max configuration parameters is missing. No sdk key is provided",
                     "AppLovin Max interstitial ad unit id is missing. interstitial will not work properly",
                     "AppLovin Max reward ad unit id is missing. reward will not work properly",
                     "AppLovin Max banner ad unit id is missing. banner will not work properly"}));
    log.Clear();
    EXPECT_TRUE(ApplovinMaxAdsInstaller::Validate(ValidSettings()));
    EXPECT_TRUE(log.Texts(engine::core::LogLevel::Error).empty());
}

}  // namespace
}  // namespace gb::ads::test
