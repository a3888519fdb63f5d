// The game window in a fight: 12 cars with their health bars up and 20 damage numbers in flight.
// Reports the main thread's time for one whole frame (tweens, the bars and numbers following
// their cars, layout and, on a real GL context, drawing the UI) and the heap allocations of a
// steady frame: one in which no number starts or ends its flight.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/SdlPlatform.h"
#include "engine/core/Log.h"
#include "engine/di/SceneContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "game/Gearbrawl.h"
#include "game/combat/Entity.h"
#include "game/combat/Hit.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/ui/CarDamageViewPool.h"
#include "game/ui/UiTapper.h"
#include "support/AllocationCounter.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

namespace {
using namespace gb;

constexpr int kCars = 12;
constexpr int kNumbers = 20;

struct Fight {
    test::TempDir data;
    std::unique_ptr<engine::app::Engine> engine;
    std::vector<combat::Entity*> cars;
    int numbersSpawned = 0;

    bool Open(std::string& error, bool withGl) {
        engine::core::Log::SetConsoleEnabled(false);
        engine::app::Engine::Options options;
        options.info.dataDirectory = data.path();
        options.info.assetsDirectory = test::HeadlessEngine::DefaultAssets();
        options.virtualTime = true;
        if (withGl) {
            engine::app::SdlPlatform::Options window;
            window.vsync = false;
            auto platform = engine::app::SdlPlatform::Create(window, error);
            if (!platform) return false;
            options.platform = std::move(platform);
        }
        engine = std::make_unique<engine::app::Engine>(std::move(options));
        if (withGl) engine::render::RenderDevice::Install(*engine);
        Gearbrawl::Boot(*engine);
        for (int i = 0; i < 300 && !Started(); ++i) engine->Frame();
        Frames(3);
        app().Resolve<ui::UiTapper>().Tap("CraftingWindow/Start");
        Frames(10);
        for (int i = 0; i < kCars; ++i) {
            auto& object = engine->world().CreateGameObject("Car" + std::to_string(i));
            object.SetActive(false);  // injected before it wakes, as template copies are
            object.transform().SetPosition(
                {-6.f + static_cast<float>(i % 4) * 4, 0, -3.f + static_cast<float>(i / 4) * 3});
            auto& entity = object.AddComponent<combat::Entity>();
            app().Inject(entity);
            object.SetActive(true);
            entity.SetOwner(&entity);
            cars.push_back(&entity);
        }
        Frames(10);
        return true;
    }
    bool Started() {
        auto* app = engine::di::Containers::Of(engine->world()).application();
        auto* awaiter = app ? app->TryResolve<flow::GameStartedAwaiter>() : nullptr;
        return awaiter && awaiter->gameStarted();
    }
    engine::di::Container& app() { return *engine::di::Containers::Of(engine->world()).application(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame();
    }
    // Tops the numbers up to kNumbers and keeps every bar up, by hitting the cars.
    void KeepBusy() {
        auto& pool = app().Resolve<ui::CarDamageViewPool>();
        combat::Hit hit;
        hit.damage = 1;
        for (int tries = 0; pool.NumActive() < kNumbers && tries < kNumbers; ++tries) {
            combat::Entity& car = *cars[numbersSpawned++ % kCars];
            car.Reset();
            car.TakeHit(hit);
        }
    }
};

void RunFrames(benchmark::State& state, bool withGl) {
    Fight fight;
    std::string error;
    if (!fight.Open(error, withGl)) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    long allocations = 0, layoutAllocations = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fight.KeepBusy();
        fight.engine->Frame();  // the frame that starts the new flights
        state.ResumeTiming();
        {
            test::AllocationCounter counter;
            fight.engine->Frame();
            allocations += counter.count();
        }
        if (!withGl) {  // the layout a renderer would do
            test::AllocationCounter counter;
            for (auto* canvas : engine::ui::UiSystem::Of(*fight.engine).Canvases())
                benchmark::DoNotOptimize(engine::ui::UiLayout::Collect(*canvas));
            layoutAllocations += counter.count();
        }
        ++frames;
    }
    // A frame's own allocations (with drawing on GL), and those of laying the canvases out.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    if (!withGl) state.counters["layout_allocs"] = static_cast<double>(layoutAllocations) / static_cast<double>(frames);
}

void BM_GameWindowFrameHeadless(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_GameWindowFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_GameWindowFrameGl(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_GameWindowFrameGl)->Unit(benchmark::kMicrosecond);

}  // namespace
