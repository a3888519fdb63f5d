// Configuration values come from the remote service and the cache: filling the game's settings
// from any values logs what it cannot use and never crashes. The input is split at 0x1e into the
// values of the game's keys, served by the remote fetcher through the cache.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/ads/InterstitialConfig.h"
#include "game/configs/BackedUpConfigApplier.h"
#include "game/configs/ConfigAnalyticsRouter.h"
#include "game/configs/ConfigCache.h"
#include "game/configs/ConfigTypeFiller.h"
#include "game/configs/ConfigsTestSupport.h"
#include "game/configs/MetaExtractor.h"
#include "game/levels/LevelBasedConfigs.h"
#include "game/levels/LevelsSettingsConfig.h"
#include "game/wallet/WalletConfig.h"

namespace {
using namespace gb::configs;

// The order is part of the input format: the first piece goes to the first key, and so on.
// Reordering or inserting keys changes what existing inputs exercise.
const char* const kKeys[] = {"levels_order", "levels_settings",        "level_a",         "level_b",
                             "names",        "weapon_levels_settings", "wallet_defaults", "interstitial"};

// Fills a fresh object. Only the error named below is tolerated, so an exception of another type
// leaves the harness and counts as a finding.
template <class T>
void Fill(ConfigTypeFiller& filler, const ConfigurableType& type) {
    auto object = std::make_shared<T>();
    try {
        filler.Fill(Configurable(object, type));
    } catch (const gb::NullReferenceError&) {
        // InterstitialConfig refuses to be left without its rules.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Unusable values are logged by design, which would flood the console over many runs.
    gb::engine::core::Log::SetConsoleEnabled(false);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    test::Pairs values;
    std::size_t start = 0;
    for (const char* key : kKeys) {
        // Keys past the last piece are not served at all, which differs from being served empty.
        // For "a", 0x1e, "b" only the first two keys get values. An empty input still gives the
        // first key an empty string.
        if (start > input.size()) break;
        // Without a further separator find returns npos, which min turns into the end of the
        // input. The next start is then one past the size, and that ends the loop.
        const std::size_t end = std::min(input.find('\x1e', start), input.size());
        values.emplace_back(key, std::string(input.substr(start, end - start)));
        start = end + 1;
    }

    auto remote = test::StartedFetcher(std::make_shared<test::ScriptedService>(values), test::Pairs{}, "Remote");
    // None of the input goes to this fetcher; it serves as the secondary source below.
    auto local = test::StartedFetcher(std::make_shared<test::ScriptedService>(), std::nullopt, "Shipped");
    gb::engine::di::Container container;
    container.Bind<IMetaExtractor>().To<MetaExtractor>().AsSingle();
    container.Bind<IVersionProvider>().FromInstance(std::make_shared<test::FixedVersionProvider>("1.0.0", true));
    container.Bind<gb::analytics::IAnalyticsWrapper>().FromInstance(std::make_shared<test::RecordingAnalytics>());
    auto cache = std::make_shared<ConfigCache>();
    cache->Provider = remote;
    // Inject comes after the container's bindings, and the cache is itself bound before the router
    // is injected, so keep this sequence.
    container.Inject(*cache);
    cache->Initialize();
    container.Bind<IConfigCache>().FromInstance(cache);
    auto router = std::make_shared<ConfigAnalyticsRouter>();
    container.Inject(*router);

    auto applier = std::make_shared<BackedUpConfigApplier>();
    // The input's values arrive through the primary source, the cache in front of the remote
    // fetcher.
    applier->Primary = cache;
    applier->Secondary = local;
    applier->AnalyticsRouter = router;
    auto factory = std::make_shared<ConfigPropertyFillerFactory>();
    factory->ConfigApplier = applier;
    factory->Parser = std::make_shared<Parser>();
    ConfigTypeFiller filler;
    filler.FillerFactory = factory;
    filler.PostProcessorsFactory = std::make_shared<PostProcessorsFactory>();

    Fill<gb::levels::LevelBasedConfigs>(filler, ConfigurableType::Of<gb::levels::LevelBasedConfigs>());
    Fill<gb::levels::LevelsSettingsConfig>(filler, ConfigurableType::Of<gb::levels::LevelsSettingsConfig>());
    Fill<gb::ads::InterstitialConfig>(filler, ConfigurableType::Of<gb::ads::InterstitialConfig>());
    // Static, so the table is built once and not for each input. It ties the Defaults field to
    // "wallet_defaults", which must match the spelling in kKeys for the input to reach it.
    static const ConfigurableType wallet =
        ConfigurableType::Make<gb::wallet::WalletConfig>([](ConfigPropertyTable<gb::wallet::WalletConfig>& t) {
            t.Json("Defaults", &gb::wallet::WalletConfig::Defaults, {.Key = "wallet_defaults"});
        });
    Fill<gb::wallet::WalletConfig>(filler, wallet);
    return 0;
}
