/*
 * Binds the AppMetrica SDK, falling back to the unlinked one, and adds a single platform on top of
 * it. The platform resolves the SDK through the container, so it gets whichever of the two was
 * bound.
 */
#include "game/analytics/YandexMetricaAnalyticsInstaller.h"

#include "game/analytics/PhoneSdkBinding.h"
#include "game/analytics/YandexMetricaAnalyticsPlatform.h"
#include "game/analytics/sdk/UnlinkedSdks.h"

namespace gb::analytics {

void YandexMetricaAnalyticsInstaller::InstallBindings() {
    auto& c = container();
    BindSdkUnlessBound<sdk::IAppMetricaSdk, sdk::UnlinkedAppMetrica>(c);
    c.Bind<IAnalyticsPlatform>()
        .FromMethod<YandexMetricaAnalyticsPlatform>([](engine::di::Container& from) {
            return std::make_shared<YandexMetricaAnalyticsPlatform>(from.ResolveShared<sdk::IAppMetricaSdk>());
        })
        .AsSingle();
}

}  // namespace gb::analytics
