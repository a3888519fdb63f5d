/*
 * Binds the log-line platform as a single instance of IAnalyticsPlatform, the interface the event
 * store's platform is also bound to.
 */
#include "game/analytics/DebugLogAnalyticsInstaller.h"

#include "engine/di/Container.h"
#include "game/analytics/DebugLogAnalyticsPlatform.h"

namespace gb::analytics {

void DebugLogAnalyticsInstaller::InstallBindings() {
    container().Bind<IAnalyticsPlatform>().To<DebugLogAnalyticsPlatform>().AsSingle();
}

}  // namespace gb::analytics
