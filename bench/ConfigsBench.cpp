// The configuration's share of start-up: from boot to the end of ApplyFetchedConfigsCommand with
// the shipped files and no remote address, and the cache file's round trip.
#include <benchmark/benchmark.h>

#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "game/Gearbrawl.h"
#include "game/configs/CacheSaver.h"
#include "game/configs/ConfigFillReport.h"
#include "game/configs/MetaExtractor.h"
#include "support/HeadlessEngine.h"

namespace {
using namespace gb;

// Times the configuration code in three ways. The start-up benchmark boots a new engine for each
// iteration and steps it until the ConfigFillReport in the app container says the configs are
// applied. A missing container or report counts as not applied, so the check can be polled from
// the first frame. The other two work on strings built before their loops and need no engine.
bool ConfigsApplied(test::HeadlessEngine& host) {
    auto* app = host.appContainer();
    auto* report = app ? app->TryResolve<configs::ConfigFillReport>() : nullptr;
    return report && report->IsApplied();
}

// A fresh engine and data folder each time: a first launch, cache file written at the end.
void BM_StartupToConfigsApplied(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<test::HeadlessEngine>();
        state.ResumeTiming();
        Gearbrawl::Boot(*host->engine);
        while (!ConfigsApplied(*host) && host->frame() < 600) host->Step();
        // Overwritten on each iteration, so the counter shows the last launch and not an average.
        frames = host->frame();
        state.PauseTiming();
        if (!ConfigsApplied(*host)) state.SkipWithError("the configuration was not applied");
        // Torn down while the clock is paused, so shutdown is not charged to start-up.
        host.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupToConfigsApplied)->Unit(benchmark::kMillisecond);

void BM_CacheFileRoundTrip(benchmark::State& state) {
    configs::CacheSave save;
    for (int i = 0; i < state.range(0); ++i)
        save.configs["level_" + std::to_string(i)] =
            configs::Config{configs::ConfigMeta{"every_time", i, "1.0.0", {}, {}},
                            R"([{"LevelId": "Meadow_1", "AreaId": "Area_Meadow", "IsTutorial": false}])"};
    for (auto _ : state) {
        // Encoding and parsing share one timing; the save itself is built once, before the loop.
        auto bytes = configs::CacheSaver::EncodeCacheFile(save);
        benchmark::DoNotOptimize(configs::CacheSaver::ParseCacheFile(bytes).configs.size());
    }
}
BENCHMARK(BM_CacheFileRoundTrip)->Arg(10)->Arg(200);

void BM_SplitMeta(benchmark::State& state) {
    configs::MetaExtractor extractor;
    // The metadata block runs straight into the config's JSON, with no separator between them.
    const std::string value = R"(_meta:{"type":"every_time","priority":2,"abTestName":"t","abVariant":"B"})" +
                              std::string(R"({"InterstitialsEnabled": true, "LevelToShowAd": 4})");
    for (auto _ : state) benchmark::DoNotOptimize(extractor.SplitConfig(value).value.size());
}
BENCHMARK(BM_SplitMeta);

}  // namespace
