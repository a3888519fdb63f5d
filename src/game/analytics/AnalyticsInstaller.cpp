/*
 * Sets up the analytics facade as a single instance and one event store in the engine's data
 * directory. That store is bound directly and also wrapped as an analytics platform, so both
 * bindings share the same object.
 */
#include "game/analytics/AnalyticsInstaller.h"

#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/Resources.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/EventStorePlatform.h"

namespace gb::analytics {

void AnalyticsInstaller::InstallBindings() {
    auto& c = container();
    c.BindInterfacesAndSelfTo<Analytics>().AsSingle();
    auto settings = engine::scene::Resources::Load<AnalyticsCollectorSettings>(AnalyticsCollectorSettings::kPath);
    // Without a settings resource the store still starts, on the default settings.
    auto store = std::make_shared<EventStore>(engine::app::Engine::Of(c.world()).info().dataDirectory,
                                              settings ? *settings : AnalyticsCollectorSettings{});
    c.Bind<EventStore>().FromInstance(store);
    c.Bind<IAnalyticsPlatform>().FromInstance(std::make_shared<EventStorePlatform>(store));
}

}  // namespace gb::analytics
