/*
 * Registers the three event routers as single instances and declares the frame-statistics and ad
 * signals on the signal bus. The bus is resolved from the same container during installation, so
 * it must be bound before this installer runs. The level signals that PublisherEventsRouter
 * subscribes to are not declared here.
 */
#include "game/analyticsrouters/GameAnalyticsInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/ads/InterstitialAdRequested.h"
#include "game/ads/InterstitialAdStarted.h"
#include "game/ads/InterstitialAdWatched.h"
#include "game/ads/RewardedAdRequested.h"
#include "game/ads/RewardedAdStarted.h"
#include "game/ads/RewardedAdWatched.h"
#include "game/analyticsrouters/FPSAnalyzed.h"
#include "game/analyticsrouters/GameAnalyticsEventRouter.h"
#include "game/analyticsrouters/PerformanceEventsRouter.h"
#include "game/analyticsrouters/PublisherEventsRouter.h"

namespace gb::analytics {
namespace {
// Has nothing to prepare; it gives ModuleInitializer() an object to return.
class GameAnalyticsInitializer : public core::IModuleInitializer {
public:
    void Prepare() override {}
};
}  // namespace

void GameAnalyticsInstaller::InstallBindings() {
    auto& c = container();
    c.BindInterfacesTo<GameAnalyticsEventRouter>().AsSingle();
    // Bound to its own type as well, so other code can ask for the concrete router; the bindings
    // of the other two cover just their interfaces.
    c.BindInterfacesAndSelfTo<PublisherEventsRouter>().AsSingle();
    c.BindInterfacesTo<PerformanceEventsRouter>().AsSingle();
    auto& bus = c.Resolve<engine::di::SignalBus>();
    bus.DeclareSignal<FPSAnalyzed>();
    // The advertising module declares the ad signals as well (a second declaration changes
    // nothing); declaring them here lets the routers subscribe in a game without ads.
    bus.DeclareSignal<ads::InterstitialAdRequested>();
    bus.DeclareSignal<ads::InterstitialAdStarted>();
    bus.DeclareSignal<ads::InterstitialAdWatched>();
    bus.DeclareSignal<ads::RewardedAdRequested>();
    bus.DeclareSignal<ads::RewardedAdStarted>();
    bus.DeclareSignal<ads::RewardedAdWatched>();
}

std::shared_ptr<core::IModuleInitializer> GameAnalyticsInstaller::ModuleInitializer() {
    return std::make_shared<GameAnalyticsInitializer>();
}

}  // namespace gb::analytics
