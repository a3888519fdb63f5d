/*
 * Runs ads for the game on top of the ad network's provider. Interstitial and rewarded ads share
 * Show, which fires the signals, mutes the sound, awaits the provider and records the watch;
 * banners have signals but neither muting nor history. Initialize starts the provider, passes its
 * events on as the advertiser's own and starts a routine that polls availability. Since an ad can
 * outlast the advertiser, a shared alive flag tells a waiting Show whether its members may still
 * be touched.
 */
#include "game/ads/Advertiser.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/ads/BannerRequested.h"
#include "game/ads/BannerStarted.h"
#include "game/ads/BannerWatched.h"
#include "game/ads/IAdCapping.h"
#include "game/ads/IAdDisabler.h"
#include "game/ads/IAdSoundMuter.h"
#include "game/ads/IAdsInfoProvider.h"
#include "game/ads/IInterstitialsAvailabilityProvider.h"
#include "game/ads/InterstitialAdRequested.h"
#include "game/ads/InterstitialAdStarted.h"
#include "game/ads/InterstitialAdWatched.h"
#include "game/ads/InterstitialConfig.h"
#include "game/ads/RewardedAdRequested.h"
#include "game/ads/RewardedAdStarted.h"
#include "game/ads/RewardedAdWatched.h"
#include "game/core/CoroutineProvider.h"

namespace gb::ads {
using engine::async::Task;

namespace {
// An empty placement is logged as an error but does not stop the ad; the generic name keeps
// signals and history from carrying an empty one.
std::string OrGeneric(std::string placement, const char* generic) {
    if (!placement.empty()) return placement;
    engine::core::Log::Error("Placement was not set, using generic");
    return generic;
}
}  // namespace

Advertiser::~Advertiser() {
    *alive_ = false;
    // The routine uses this object, so it must not run on after it. The test covers an advertiser
    // that was never initialised and so has no routine.
    if (routineOwner_) routineOwner_->StopRoutine(availabilityCheck_);
}

void Advertiser::Inject(engine::di::Injector& in) {
    in(adDisabler_)(adsInfo_)(capping_)(config_)(availability_)(coroutineProvider_)(signalBus_);
    // A build without an ad network, or without sound, still runs its flow.
    in.Optional()(provider_);
    in.Optional()(soundMuter_);
}

void Advertiser::Initialize() {
    Provider().Start();
    Provider().RewardedAdAvailabilityChanged().Subscribe([this](bool v) { rewardedAvailabilityChanged_.Invoke(v); });
    Provider().InterstitialAdAvailabilityChanged().Subscribe(
        [this](bool v) { interstitialAvailabilityChanged_.Invoke(v); });
    Provider().RevenueReceived().Subscribe([this](const AdRevenueInfo& info) { revenueReceived_.Invoke(info); });
    // Kept for the destructor, which stops the routine through it.
    routineOwner_ = engine::scene::Ref<core::CoroutineProvider>(coroutineProvider_);
    availabilityCheck_ = coroutineProvider_->StartRoutine(CheckAvailability());
}

bool Advertiser::HasRewardedVideos() {
    return Provider().HasRewardedVideos();
}
bool Advertiser::HasInterstitialVideos() {
    return Provider().HasInterstitialVideos();
}
bool Advertiser::HasRewardedVideoAndNotCapped(const std::string& placement) {
    return Provider().HasRewardedVideoAndNotCapped(placement);
}

bool Advertiser::HasInterstitialAndNotCapped(const std::string& placement) {
    // The game's own limits are asked first; the network is consulted only when they let the
    // placement through.
    if (capping_->IsCapped(placement) || !availability_->IsAvailable()) return false;
    return Provider().HasInterstitialAndNotCapped(placement);
}

bool Advertiser::HasInterstitialAndNotCapped(const std::string& placement, std::int32_t level) {
    // The limit itself is allowed: with LevelToShowAd at 5, level 4 is refused and level 5 goes on
    // to the capping check.
    if (level < config_->Rules().LevelToShowAd) return false;
    return HasInterstitialAndNotCapped(placement);
}

void Advertiser::Mute() {
    // The flag is kept even without a sound muter, so IsMuted still tells whether an ad is holding
    // the sound.
    muted_ = true;
    if (soundMuter_) soundMuter_->Mute();
}

void Advertiser::Unmute() {
    muted_ = false;
    if (soundMuter_) soundMuter_->Unmute();
}

// One path for both full-screen formats; the template arguments pick the signals and the member
// pointer picks the provider's call. The placement is taken by value because it must survive the
// suspension. Availability is only reported in the Requested signal and does not stop the show.
template <class Requested, class Started, class Watched>
Task<AdWatchResult> Advertiser::Show(std::string placement, bool isAdAvailable,
                                     Task<AdWatchResult> (IAdProvider::*show)(std::string)) {
    // A copy in the coroutine's own frame stays readable after the advertiser is gone, when alive_
    // itself could no longer be read.
    auto alive = alive_;
    signalBus_->Fire(Requested{placement, isAdAvailable});
    Mute();
    AdWatchResult result = AdWatchResult::Closed;
    try {
        Task<AdWatchResult> shown = (Provider().*show)(placement);
        // Reached only when the provider's call returned a task, so a call that throws at once
        // produces no Started signal.
        signalBus_->Fire(Started{placement});
        result = co_await shown;
    } catch (...) {
        // However the show failed, the game must not stay silent; the failure is not a watch.
        if (*alive) Unmute();
        throw;
    }
    // The advertiser was destroyed during the ad: the caller still gets the result, but sound,
    // history and signals are members and must be left alone.
    if (!*alive) co_return result;
    // Sound returns and the watch is recorded before the Watched signal, so its listeners already
    // see both.
    Unmute();
    adsInfo_->RegisterAdWatch(placement, result);
    signalBus_->Fire(Watched{placement, result});
    co_return result;
}

Task<AdWatchResult> Advertiser::ShowInterstitialAd(std::string placement) {
    // Returns before any signal, muting or history entry, so a disabled ad leaves no trace and
    // does not affect the capping. Capping is not tested here; callers ask
    // HasInterstitialAndNotCapped.
    if (adDisabler_->ShouldDisableAds()) return Task<AdWatchResult>::FromResult(AdWatchResult::Disabled);
    placement = OrGeneric(std::move(placement), "GenericInt");
    return Show<InterstitialAdRequested, InterstitialAdStarted, InterstitialAdWatched>(
        placement, HasInterstitialVideos(), &IAdProvider::ShowInterstitialAd);
}

// Rewarded ads are the player's own choice: the saved flag does not turn them off.
Task<AdWatchResult> Advertiser::ShowRewardedAd(std::string placement) {
    placement = OrGeneric(std::move(placement), "GenericRewarded");
    return Show<RewardedAdRequested, RewardedAdStarted, RewardedAdWatched>(placement, HasRewardedVideos(),
                                                                           &IAdProvider::ShowRewardedAd);
}

void Advertiser::ShowBanner() {
    if (adDisabler_->ShouldDisableAds()) {
        // Unlike a disabled interstitial, a disabled banner still announces the request, marked as
        // not available.
        signalBus_->Fire(BannerRequested{kBannerPlacement, false});
        return;
    }
    signalBus_->Fire(BannerRequested{kBannerPlacement, true});
    Provider().ShowBanner();
    signalBus_->Fire(BannerStarted{kBannerPlacement});
    signalBus_->Fire(BannerWatched{kBannerPlacement});
}

void Advertiser::HideBanner() {
    // Does not look at the disabled flag, because CheckAvailability relies on it to take down a
    // banner while ads are off.
    Provider().HideBanner();
}

// Once a second of game time: networks that load rewarded ads without saying so still get their
// availability announced, and a disabled banner that some code showed is taken down again.
engine::scene::Routine Advertiser::CheckAvailability() {
    // The first reading is only the starting point and is not announced. Readings of false, false,
    // true, true give one announcement, true.
    bool hadRewarded = HasRewardedVideos();
    while (true) {
        const bool hasRewarded = HasRewardedVideos();
        if (hasRewarded != hadRewarded) {
            hadRewarded = hasRewarded;
            rewardedAvailabilityChanged_.Invoke(hasRewarded);
        }
        // Repeated on every pass, not just when the flag changes, so a banner shown later is
        // caught within about a second.
        if (adDisabler_->ShouldDisableAds()) HideBanner();
        co_await engine::scene::Seconds{1.f};
    }
}

}  // namespace gb::ads
