/*
 * Drives the MAX SDK and turns its callbacks into task results and events. Start reads the
 * settings and initializes the SDK; once that reports back, the ad callbacks are registered and
 * the first loads requested. A show leaves a pending completion source in currentlyShownAd,
 * callbacks collect the outcome in watchResult, and AdWatchIsOverWithResult completes the source.
 * Both kinds of full-screen ad share these two fields, so one show at a time can be pending.
 */
#include "game/ads/ApplovinMaxAdProvider.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/Resources.h"
#include "game/core/AsyncTools.h"

namespace gb::ads {
using engine::async::Task;
using engine::core::Log;
using sdk::MaxAdInfo;
using sdk::MaxErrorInfo;

namespace {
// The flag is taken by value, so the coroutine keeps it alive through the wait even if the
// provider is destroyed; load captures the raw provider and may run only while the flag is true.
Task<void> ReloadAfter(core::AsyncTools& tools, std::int32_t seconds, std::shared_ptr<bool> alive,
                       std::function<void()> load) {
    co_await tools.GetAwaiter(seconds);
    if (*alive) load();
}
}  // namespace

// Every copy of the pointer shares this one bool, so waiting reloads and the initialization
// callback see the change.
ApplovinMaxAdProvider::~ApplovinMaxAdProvider() {
    *alive_ = false;
}

void ApplovinMaxAdProvider::Inject(engine::di::Injector& in) {
    in(sdk_)(engine_);
    in.Optional()(boundSettings_);
}

std::int32_t ApplovinMaxAdProvider::ReloadDelay(std::int32_t failures) {
    // The first branch caps the exponent before the shift could overflow on a long run of
    // failures: 0 failures gives 1 << 1 = 2, 3 gives 16, 4 gives 32, and from 5 on maxDelay is
    // returned without shifting.
    return failures + 1 >= 6 ? maxDelay : std::min(maxDelay, std::int32_t{1} << (failures + 1));
}

void ApplovinMaxAdProvider::Start() {
    auto settings =
        boundSettings_ ? boundSettings_ : engine::scene::Resources::Load<AppLovinMaxSettings>(kSettingsPath);
    // With no settings or an empty key the SDK is not initialized from here, so no callbacks are
    // set and no ad is loaded.
    if (!settings || settings->SdkKey.empty()) return;
    sdkKey = settings->SdkKey;
    interstitialAdUnitId = settings->InterstitialAdUnitId();
    rewardedAdUnitId = settings->RewardedAdUnitId();
    bannerAdUnitId = settings->BannerAdUnitId();
    auto alive = alive_;
    // Set before InitializeSdk so that the notification can't arrive unheard. The flag guards
    // this, since the SDK object is shared and may outlive the provider.
    sdk_->SetSdkInitializedCallback([this, alive] {
        if (*alive) OnSdkInitialized();
    });
    sdk_->SetSdkKey(sdkKey);
    sdk_->InitializeSdk();
}

void ApplovinMaxAdProvider::OnSdkInitialized() {
    SetUpInterstitials();
    SetUpRewarded();
    SetUpBanner();
}

bool ApplovinMaxAdProvider::HasInterstitialVideos() {
    return sdk_->IsInitialized() && sdk_->IsInterstitialReady(interstitialAdUnitId);
}

bool ApplovinMaxAdProvider::HasRewardedVideos() {
    return sdk_->IsInitialized() && sdk_->IsRewardedAdReady(rewardedAdUnitId);
}

void ApplovinMaxAdProvider::RaiseInterstitialAvailability() {
    interstitialAvailabilityChanged_.Invoke(HasInterstitialVideos());
}
void ApplovinMaxAdProvider::RaiseRewardedAvailability() {
    rewardedAvailabilityChanged_.Invoke(HasRewardedVideos());
}

// The service reports every ad unit of the app; only ours may move our shows.
bool ApplovinMaxAdProvider::IsOurs(const std::string& adUnitId, const std::string& expected, const char* kind) const {
    if (adUnitId == expected) return true;
    Log::Warning(Format("Ignoring a {0} callback for ad unit {1}, which is not this game's", kind, adUnitId));
    return false;
}

void ApplovinMaxAdProvider::RaiseRevenue(const MaxAdInfo& adInfo, AdFormat format) {
    AdRevenueInfo info;
    info.Network = "MAX";
    info.Source = adInfo.NetworkName;
    info.Placement = adInfo.Placement;
    info.AdNetworkPlacement = adInfo.NetworkPlacement;
    info.AdUnitId = adInfo.AdUnitIdentifier;
    info.CreativeId = adInfo.CreativeIdentifier;
    info.AdFormat = format;
    info.Currency = "USD";
    info.Value = adInfo.Revenue;
    // info is a local passed by reference, so a listener that keeps the data must copy it.
    revenueReceived_.Invoke(info);
}

void ApplovinMaxAdProvider::ScheduleReload(std::int32_t& attempts, void (ApplovinMaxAdProvider::*load)()) {
    // The delay is taken before the count goes up, so the first failure waits ReloadDelay(0) = 2 s
    // and the second 4 s. The loaded callback sets the count back to 0.
    const std::int32_t seconds = ReloadDelay(attempts);
    ++attempts;
    ReloadAfter(core::AsyncTools::Of(*engine_), seconds, alive_, [this, load] { (this->*load)(); });
}

void ApplovinMaxAdProvider::LoadInterstitial() {
    sdk_->LoadInterstitial(interstitialAdUnitId);
}
void ApplovinMaxAdProvider::LoadRewarded() {
    sdk_->LoadRewardedAd(rewardedAdUnitId);
}

void ApplovinMaxAdProvider::SetUpInterstitials() {
    const auto ours = [this](const std::string& id) { return IsOurs(id, interstitialAdUnitId, "interstitial"); };
    sdk::IMaxSdk::FullscreenCallbacks callbacks;
    callbacks.loaded = [this, ours](const std::string& id, const MaxAdInfo&) {
        if (!ours(id)) return;
        RaiseInterstitialAvailability();
        Log::Info(Format("Interstitial is loaded: {0}", id));
        attemptLoadInterstitial = 0;
    };
    callbacks.loadFailed = [this, ours](const std::string& id, const MaxErrorInfo& error) {
        if (!ours(id)) return;
        Log::Warning(Format("Failed to load interstitial: {0}. Error: {1}", id, error.Message));
        if (currentlyShownAd)
            AdWatchIsOverWithResult(AdWatchResult::NotAvailable);
        else
            RaiseInterstitialAvailability();
        ScheduleReload(attemptLoadInterstitial, &ApplovinMaxAdProvider::LoadInterstitial);
    };
    callbacks.displayFailed = [this, ours](const std::string& id, const MaxErrorInfo& error, const MaxAdInfo&) {
        if (!ours(id)) return;
        Log::Warning(Format("Failed to display interstitial: {0}. Error: {1}", id, error.Message));
        LoadInterstitial();
        AdWatchIsOverWithResult(AdWatchResult::Closed);
    };
    callbacks.clicked = [this, ours](const std::string& id, const MaxAdInfo&) {
        if (!ours(id)) return;
        Log::Info(Format("Interstitial is clicked: {0}", id));
        // The click is only noted here; the hidden callback reports it when the ad closes.
        watchResult = AdWatchResult::Clicked;
    };
    callbacks.hidden = [this, ours](const std::string& id, const MaxAdInfo&) {
        if (!ours(id)) return;
        Log::Info(Format("Interstitial is dismissed: {0}", id));
        // The next load is requested before the result goes out, so code waiting for the show
        // resumes with a replacement already asked for.
        LoadInterstitial();
        // An interstitial closed the normal way was seen in full.
        AdWatchIsOverWithResult(watchResult == AdWatchResult::Closed ? AdWatchResult::Watched : watchResult);
        watchResult = AdWatchResult::Closed;
    };
    callbacks.revenuePaid = [this, ours](const std::string& id, const MaxAdInfo& adInfo) {
        if (ours(id)) RaiseRevenue(adInfo, AdFormat::Interstitial);
    };
    sdk_->SetInterstitialCallbacks(std::move(callbacks));
    LoadInterstitial();
}

void ApplovinMaxAdProvider::SetUpRewarded() {
    const auto ours = [this](const std::string& id) { return IsOurs(id, rewardedAdUnitId, "rewarded"); };
    sdk::IMaxSdk::FullscreenCallbacks callbacks;
    callbacks.loaded = [this, ours](const std::string& id, const MaxAdInfo&) {
        if (!ours(id)) return;
        RaiseRewardedAvailability();
        Log::Info(Format("Rewarded is loaded: {0}", id));
        attemptLoadRewarded = 0;
    };
    callbacks.loadFailed = [this, ours](const std::string& id, const MaxErrorInfo& error) {
        if (!ours(id)) return;
        Log::Warning(Format("Failed to load rewarded: {0}. Error : {1}", id, error.Message));
        ScheduleReload(attemptLoadRewarded, &ApplovinMaxAdProvider::LoadRewarded);
    };
    callbacks.displayFailed = [this, ours](const std::string& id, const MaxErrorInfo& error, const MaxAdInfo&) {
        if (!ours(id)) return;
        Log::Warning(Format("Failed to display rewarded: {0}. Error : {1}", id, error.Message));
        AdWatchIsOverWithResult(AdWatchResult::Closed);
        LoadRewarded();
    };
    callbacks.displayed = [ours](const std::string& id, const MaxAdInfo&) {
        if (ours(id)) Log::Info(Format("Rewarded is displayed: {0}", id));
    };
    callbacks.clicked = [this, ours](const std::string& id, const MaxAdInfo&) {
        if (!ours(id)) return;
        Log::Info(Format("Rewarded is clicked: {0}", id));
        watchResult = AdWatchResult::Clicked;
    };
    callbacks.receivedReward = [this, ours](const std::string& id, const MaxAdInfo&) {
        if (!ours(id)) return;
        Log::Info(Format("Reward is received: {0}", id));
        // Only Closed is upgraded, so a click noted earlier survives: click, reward, hidden
        // reports Clicked, while reward, hidden reports Watched.
        if (watchResult == AdWatchResult::Closed) watchResult = AdWatchResult::Watched;
    };
    callbacks.hidden = [this, ours](const std::string& id, const MaxAdInfo&) {
        if (!ours(id)) return;
        Log::Info(Format("Rewarded is dismissed: {0}", id));
        LoadRewarded();
        // Unlike an interstitial, a rewarded ad closed with neither reward nor click stays Closed,
        // so it does not count as watched.
        AdWatchIsOverWithResult(watchResult);
        watchResult = AdWatchResult::Closed;
    };
    callbacks.revenuePaid = [this, ours](const std::string& id, const MaxAdInfo& adInfo) {
        if (ours(id)) RaiseRevenue(adInfo, AdFormat::Rewarded);
    };
    sdk_->SetRewardedAdCallbacks(std::move(callbacks));
    LoadRewarded();
}

void ApplovinMaxAdProvider::SetUpBanner() {
    // Registered before CreateBanner so that revenue from the first banner is caught.
    sdk_->SetBannerRevenuePaidCallback([this](const std::string& id, const MaxAdInfo& adInfo) {
        if (IsOurs(id, bannerAdUnitId, "banner")) RaiseRevenue(adInfo, AdFormat::Banner);
    });
    sdk_->CreateBanner(bannerAdUnitId);
    sdk_->SetBannerBackgroundColor(bannerAdUnitId, 0, 0, 0, 0);
}

// A new show: what an earlier one collected must not leak into it.
Task<AdWatchResult> ApplovinMaxAdProvider::BeginShow() {
    // emplace replaces any source still stored without completing it; both show methods have
    // closed the earlier one by then.
    currentlyShownAd.emplace();
    watchResult = AdWatchResult::Closed;
    return currentlyShownAd->GetTask();
}

Task<AdWatchResult> ApplovinMaxAdProvider::ShowInterstitialAd(std::string placement) {
    if (currentlyShownAd) {
        // Moved out and cleared before completion: if waiting code runs inside TrySetResult and
        // starts another show, it finds the field empty, and its new source is not wiped by the
        // reset.
        auto previous = std::move(*currentlyShownAd);
        currentlyShownAd.reset();
        previous.TrySetResult(AdWatchResult::Closed);
    }
    // Checked before BeginShow, so a refused show leaves nothing pending and needs no callback to
    // finish.
    if (!HasInterstitialVideos()) return Task<AdWatchResult>::FromResult(AdWatchResult::NotAvailable);
    sdk_->ShowInterstitial(interstitialAdUnitId, placement);
    auto shown = BeginShow();
    // The show may have used up the loaded ad, so listeners get readiness as the SDK now gives it.
    RaiseInterstitialAvailability();
    return shown;
}

Task<AdWatchResult> ApplovinMaxAdProvider::ShowRewardedAd(std::string placement) {
    if (currentlyShownAd) {
        Log::Error("ShowRewardedAd called, but currently shown ad is supposedly not over yet. Closing previous.");
        // Both formats share the field, so this may be closing an interstitial; its waiter gets
        // Closed rather than hanging.
        auto previous = std::move(*currentlyShownAd);
        currentlyShownAd.reset();
        previous.TrySetResult(AdWatchResult::Closed);
    }
    if (!HasRewardedVideos()) return Task<AdWatchResult>::FromResult(AdWatchResult::NotAvailable);
    sdk_->ShowRewardedAd(rewardedAdUnitId, placement);
    auto shown = BeginShow();
    RaiseRewardedAvailability();
    return shown;
}

// A callback after its show already ended (or for a show never asked for) finds nothing pending
// and reports nothing a second time.
void ApplovinMaxAdProvider::AdWatchIsOverWithResult(AdWatchResult result) {
    if (currentlyShownAd) {
        auto shown = std::move(*currentlyShownAd);
        currentlyShownAd.reset();
        shown.TrySetResult(result);
    } else {
        Log::Warning(Format("An ad ended ({0}) with no show pending; nothing to report", EnumToString(result)));
    }
    // Sent even when nothing was pending, and for both kinds, because this method isn't told which
    // kind ended.
    RaiseRewardedAvailability();
    RaiseInterstitialAvailability();
}

void ApplovinMaxAdProvider::ShowBanner() {
    sdk_->ShowBanner(bannerAdUnitId);
}
void ApplovinMaxAdProvider::HideBanner() {
    sdk_->HideBanner(bannerAdUnitId);
}

}  // namespace gb::ads
