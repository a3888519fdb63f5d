/*
 * Registers the advertising services in the container as single instances, declares the signals
 * for the requested, started and watched stages of interstitials, rewarded ads and banners, and
 * puts ad controls on the debug panel. InstallBindings does the first two. The initializer handed
 * out by ModuleInitializer is injected with the resulting services and adds the controls in
 * Prepare.
 */
#include "game/ads/AdvertisingInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/ads/AdCapping.h"
#include "game/ads/AdDisabler.h"
#include "game/ads/AdsInfoProvider.h"
#include "game/ads/Advertiser.h"
#include "game/ads/BannerRequested.h"
#include "game/ads/BannerStarted.h"
#include "game/ads/BannerWatched.h"
#include "game/ads/InterstitialAdRequested.h"
#include "game/ads/InterstitialAdStarted.h"
#include "game/ads/InterstitialAdWatched.h"
#include "game/ads/InterstitialsAvailabilityController.h"
#include "game/ads/RewardedAdRequested.h"
#include "game/ads/RewardedAdStarted.h"
#include "game/ads/RewardedAdWatched.h"
#include "game/ads/TimeProvider.h"
#include "game/debug/DebugPanel.h"

namespace gb::ads {
namespace {
constexpr const char* kPage = "Ads";

// Inject has to run before Prepare, which uses panel_ at once; the other pointers are read when a
// control calls back. The controls capture this, so the initializer has to outlive them.
class AdvertisingInitializer : public core::IModuleInitializer {
public:
    void Inject(engine::di::Injector& in) override { in(panel_)(advertiser_)(availability_)(availabilityProvider_); }
    void Prepare() override {
        // The toggle reads its state from one interface and writes it through another, so it shows
        // what the provider answers rather than the last value clicked.
        panel_->AddToggle(kPage, {"Interstitials enabled", [this] { return availabilityProvider_->IsAvailable(); },
                                  [this](bool on) { availability_->Toggle(on); }});
        panel_->AddActionGroup(kPage, {"Ad banner control",
                                       {{"Show banner", [this] { advertiser_->ShowBanner(); }},
                                        {"Hide banner", [this] { advertiser_->HideBanner(); }}}});
    }

private:
    debug::DebugPanel* panel_ = nullptr;
    IAdvertiser* advertiser_ = nullptr;
    IInterstitialsAvailabilityController* availability_ = nullptr;
    IInterstitialsAvailabilityProvider* availabilityProvider_ = nullptr;
};
}  // namespace

void AdvertisingInstaller::InstallBindings() {
    auto& c = container();
    c.BindInterfacesAndSelfTo<Advertiser>().AsSingle();
    c.Bind<ITimeProvider>().To<TimeProvider>().AsSingle();
    c.BindInterfacesAndSelfTo<AdDisabler>().AsSingle();
    c.Bind<IAdsInfoProvider>().To<AdsInfoProvider>().AsSingle();
    c.Bind<IAdCapping>().To<AdCapping>().AsSingle();
    // The bus is resolved, not bound, here, so its binding has to exist before this installer
    // runs.
    auto& bus = c.Resolve<engine::di::SignalBus>();
    bus.DeclareSignal<InterstitialAdRequested>();
    bus.DeclareSignal<InterstitialAdStarted>();
    bus.DeclareSignal<InterstitialAdWatched>();
    bus.DeclareSignal<RewardedAdRequested>();
    bus.DeclareSignal<RewardedAdStarted>();
    bus.DeclareSignal<RewardedAdWatched>();
    bus.DeclareSignal<BannerRequested>();
    bus.DeclareSignal<BannerStarted>();
    bus.DeclareSignal<BannerWatched>();
    c.BindInterfacesTo<InterstitialsAvailabilityController>().AsSingle();
}

std::shared_ptr<core::IModuleInitializer> AdvertisingInstaller::ModuleInitializer() {
    return std::make_shared<AdvertisingInitializer>();
}

}  // namespace gb::ads
