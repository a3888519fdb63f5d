/*
 * Wires the configuration module. InstallBindings takes the services of highest and lowest
 * priority, builds a remote and a local fetcher on them, puts the cache before the remote one when
 * it is enabled, and gives both to the applier that the property fillers read from. It then
 * creates and binds one object per registered settings class, without filling any. Objects made by
 * hand here get their own dependencies later, through a queue that the container runs when it
 * builds the InjectionQueue binding.
 */
#include "game/configs/ConfigsModuleInstaller.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/Resources.h"
#include "game/analytics/LoggingAnalyticsWrapper.h"
#include "game/configs/BackedUpConfigApplier.h"
#include "game/configs/CacheIoWorker.h"
#include "game/configs/CacheSaver.h"
#include "game/configs/CacheSettings.h"
#include "game/configs/ConfigAnalyticsRouter.h"
#include "game/configs/ConfigCache.h"
#include "game/configs/ConfigFetcher.h"
#include "game/configs/ConfigFetchingSettings.h"
#include "game/configs/ConfigFillReport.h"
#include "game/configs/ConfigTypeFiller.h"
#include "game/configs/ConfigurableProvider.h"
#include "game/configs/FetcherOrigin.h"
#include "game/configs/InjectionQueue.h"
#include "game/configs/MetaExtractor.h"
#include "game/configs/VersionProvider.h"

namespace gb::configs {
using engine::core::Log;
using engine::di::Container;
using engine::scene::Resources;

namespace {

class ConfigsModuleInitializer : public core::IModuleInitializer {
public:
    // Nothing is left to prepare, since the wiring is done in InstallBindings.
    void Prepare() override {}
};

}  // namespace

std::shared_ptr<core::IModuleInitializer> ConfigsModuleInstaller::ModuleInitializer() {
    return std::make_shared<ConfigsModuleInitializer>();
}

std::vector<core::ModuleVerificationResult> ConfigsModuleInstaller::FindModuleErrors() {
    // Only the asset's presence is checked here. InstallBindings copes without it by leaving the
    // cache out.
    if (Resources::Load<CacheSettings>(kCacheSettingsPath)) return {core::ModuleVerificationResult::NoErrors()};
    return {core::ModuleVerificationResult::HasError(
        "Please, add CacheSettings asset to Resources/Settings via Create menu (Corvane/Configs/Cache/Settings)")};
}

ConfigsModuleInstaller::Services ConfigsModuleInstaller::FindConfigServiceProviders() const {
    Services services;
    services.all = providers_.CreateAll();
    if (services.all.empty())
        throw InvalidOperationError(
            "No service providers for Corvane.Configs. There should be at lease Resource service provider.");
    std::vector<IConfigServiceProvider*> byPriority;
    // These raw pointers stay valid when Services is returned, because moving the vector of
    // unique_ptr does not move the providers themselves.
    for (auto& provider : services.all) byPriority.push_back(provider.get());
    // A stable sort lets the provider registered first win a tie. With priorities 10, 0 and 10,
    // the first becomes main and the second backup.
    std::stable_sort(byPriority.begin(), byPriority.end(),
                     [](auto* a, auto* b) { return a->Priority() > b->Priority(); });
    services.main = byPriority.front();
    // The list is sorted anew rather than read from its back, which would give the last registered
    // of the lowest ones. With a single provider, or when all priorities are equal, main and
    // backup are the same object.
    std::stable_sort(byPriority.begin(), byPriority.end(),
                     [](auto* a, auto* b) { return a->Priority() < b->Priority(); });
    services.backup = byPriority.front();
    Log::Info("RC: Using " + services.main->Name() + " as main configs provider, " + services.backup->Name() +
              " as backup.");
    return services;
}

void ConfigsModuleInstaller::InstallBindings() {
    Container& c = container();
    // The providers are destroyed when this function returns, so the wrappers they create for the
    // fetchers must not depend on them afterwards.
    const Services services = FindConfigServiceProviders();
    const std::string mainName = services.main->Name();
    const std::string backupName = services.backup->Name();

    c.Bind<CacheIoWorker>().AsSingle();
    c.Bind<IMetaExtractor>().To<MetaExtractor>().AsSingle();
    c.BindInterfacesTo<VersionProvider>().AsSingle();
    c.Bind<ICacheSaver>().To<CacheSaver>().AsSingle();

    auto localFetcher = ConfigFetcher::Create(backupName, backupName);
    auto& engine = engine::app::Engine::Of(c.world());
    localFetcher->SetServiceWrapper(services.backup->CreateWrapper(engine));
    auto remoteFetcher = ConfigFetcher::Create(mainName, backupName);
    remoteFetcher->SetServiceWrapper(services.main->CreateWrapper(engine));

    // Objects built with make_shared have not been through the container, so each one that needs
    // dependencies queues its own injection. The lambdas hold shared pointers, which keep the
    // objects alive until then.
    auto queue = std::make_shared<InjectionQueue>();
    // The cache is made and bound even when the applier bypasses it, so IConfigCache can be
    // resolved either way.
    auto cache = std::make_shared<ConfigCache>();
    cache->Provider = remoteFetcher;
    c.Bind<IConfigCache, engine::di::IInitializable>().FromInstance(cache);
    queue->Add([cache](Container& container) { container.Inject(*cache); });

    auto router = std::make_shared<ConfigAnalyticsRouter>();
    c.Bind<IConfigAnalyticsRouter>().FromInstance(router);
    // The events' destination when no analytics module binds IAnalyticsWrapper.
    c.Bind<analytics::LoggingAnalyticsWrapper>().AsSingle();
    queue->Add([router](Container& container) { container.Inject(*router); });

    auto cacheSettings = Resources::Load<CacheSettings>(kCacheSettingsPath);
    auto applier = std::make_shared<BackedUpConfigApplier>();
    // With only the shipped service there is nothing remote to cache.
    const bool useCache = mainName != backupName && cacheSettings && cacheSettings->IsCacheEnabled();
    // Properties are filled through this applier: the cache or the remote fetcher comes first, the
    // local fetcher stands behind it.
    applier->Primary = useCache ? std::static_pointer_cast<IConfigProvider>(cache) : remoteFetcher;
    applier->Secondary = localFetcher;
    applier->AnalyticsRouter = router;

    // A plain request for IConfigProvider gets the local fetcher, not the cache or the remote one.
    // The two IConfigFetcher bindings share a contract, so they are told apart by their id.
    c.Bind<IConfigProvider>().FromInstance(localFetcher);
    c.Bind<IConfigFetcher>().WithId(FetcherOrigin::Remote).FromInstance(remoteFetcher);
    c.Bind<IConfigFetcher>().WithId(FetcherOrigin::Local).FromInstance(localFetcher);

    auto report = std::make_shared<ConfigFillReport>();
    // The third name is that of the applier's primary source, so it has to follow the same
    // useCache choice as above.
    report->SetServices(mainName, backupName, useCache ? ConfigCache::kSourceName : mainName);
    c.Bind<ConfigFillReport>().FromInstance(report);
    // The asset is loaded when the binding is resolved, not during installation, and a missing one
    // gives way to default settings.
    c.Bind<ConfigFetchingSettings>()
        .FromMethod<ConfigFetchingSettings>([](Container&) {
            if (auto settings = Resources::Load<ConfigFetchingSettings>(kFetchingSettingsPath)) return settings;
            Log::Warning(std::string(kFetchingSettingsPath) +
                         " is missing; the remote configuration gets the default wait");
            return std::make_shared<ConfigFetchingSettings>();
        })
        .AsSingle();

    auto postProcessors = std::make_shared<PostProcessorsFactory>();
    auto fillerFactory = std::make_shared<ConfigPropertyFillerFactory>();
    fillerFactory->ConfigApplier = applier;
    fillerFactory->Parser = std::make_shared<Parser>();
    auto filler = std::make_shared<ConfigTypeFiller>();
    filler->FillerFactory = fillerFactory;
    filler->PostProcessorsFactory = postProcessors;
    filler->Report = report;
    c.Bind<ConfigTypeFiller>().FromInstance(filler);

    auto configurableProvider = std::make_shared<ConfigurableProvider>();
    c.Bind<IConfigurableProvider>().FromInstance(configurableProvider);
    for (const ConfigurableType* type : configurables_.Types()) {
        // Taken afresh on each pass, because the loop itself adds to the provider; a list read
        // once before the loop would miss duplicates registered in this run.
        const auto known = configurableProvider->Configurables();
        // A class registered twice keeps its first object, and only that one is bound.
        if (std::any_of(known.begin(), known.end(),
                        [&](const Configurable& k) { return k.Type().Type() == type->Type(); }))
            continue;
        std::shared_ptr<void> object = type->Create();
        type->Bind(c, object);
        // The type is captured as a raw pointer into the registry, which therefore has to outlive
        // the queue. Injection waits so that a settings object may depend on one bound later in
        // this loop.
        queue->Add([type, object](Container& container) { type->Inject(container, object.get()); });
        configurableProvider->AddObjectToConfigure(Configurable(object, *type));
    }

    // Nothing needs to ask for the queue: NonLazy makes the container build it anyway, and
    // building it is what runs the waiting injections. As a single instance it is flushed once by
    // this binding.
    c.Bind<InjectionQueue>()
        .FromMethod<InjectionQueue>([queue](Container& container) {
            queue->Flush(container);
            return queue;
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace gb::configs
