#pragma once
#include <memory>

#include "engine/di/Interfaces.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/ads/IAdvertiser.h"
#include "game/ads/UnavailableAdProvider.h"

namespace gb::engine::di {
class Injector;
class SignalBus;
}  // namespace gb::engine::di
namespace gb::core {
class CoroutineProvider;
}

namespace gb::ads {

class IAdCapping;
class IAdDisabler;
class IAdSoundMuter;
class IAdsInfoProvider;
class IInterstitialsAvailabilityProvider;
class InterstitialConfig;

// The facade over the ad network: decides whether an interstitial may show (level threshold,
// remote switch, capping), keeps the game silent while an ad plays, records every watch and
// announces each show with signals before, when and after it plays.
class Advertiser : public IAdvertiser, public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<IAdvertiser, IAdEventTracker, engine::di::IInitializable>;
    static constexpr const char* kBannerPlacement = "default";

    ~Advertiser() override;
    void Inject(engine::di::Injector& in);
    void Initialize() override;

    bool HasRewardedVideos() override;
    bool HasInterstitialVideos() override;
    bool HasRewardedVideoAndNotCapped(const std::string& placement) override;
    bool HasInterstitialAndNotCapped(const std::string& placement) override;
    bool HasInterstitialAndNotCapped(const std::string& placement, std::int32_t level) override;
    tools::Event<bool>& RewardedAdAvailabilityChanged() override { return rewardedAvailabilityChanged_; }
    tools::Event<bool>& InterstitialAdAvailabilityChanged() override { return interstitialAvailabilityChanged_; }
    tools::Event<const AdRevenueInfo&>& RevenueReceived() override { return revenueReceived_; }
    engine::async::Task<AdWatchResult> ShowInterstitialAd(std::string placement) override;
    engine::async::Task<AdWatchResult> ShowRewardedAd(std::string placement) override;
    void ShowBanner() override;
    void HideBanner() override;

    // Whether an ad holds the game's sound muted right now.
    bool IsMuted() const { return muted_; }
    // The ad network in use (the stand-in when the build has none).
    IAdProvider& Provider() { return provider_ ? *provider_ : unavailable_; }

private:
    template <class Requested, class Started, class Watched>
    engine::async::Task<AdWatchResult> Show(std::string placement, bool isAdAvailable,
                                            engine::async::Task<AdWatchResult> (IAdProvider::*show)(std::string));
    engine::scene::Routine CheckAvailability();
    void Mute();
    void Unmute();

    IAdProvider* provider_ = nullptr;
    UnavailableAdProvider unavailable_;
    IAdDisabler* adDisabler_ = nullptr;
    IAdsInfoProvider* adsInfo_ = nullptr;
    IAdCapping* capping_ = nullptr;
    IAdSoundMuter* soundMuter_ = nullptr;
    InterstitialConfig* config_ = nullptr;
    IInterstitialsAvailabilityProvider* availability_ = nullptr;
    core::CoroutineProvider* coroutineProvider_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;

    engine::scene::Ref<core::CoroutineProvider> routineOwner_;
    engine::scene::RoutineHandle availabilityCheck_;
    bool muted_ = false;
    // Lets a show that ends after this advertiser is gone leave it alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    tools::Event<bool> rewardedAvailabilityChanged_;
    tools::Event<bool> interstitialAvailabilityChanged_;
    tools::Event<const AdRevenueInfo&> revenueReceived_;
};

}  // namespace gb::ads
