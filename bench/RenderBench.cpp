// One rendered frame of a busy scene on a real GL context (Xvfb under `make bench`): 200
// meshes, 500 particles and a UI over the whole screen. Reports the main thread's CPU time
// per frame, what the renderer adds to the game's frame budget. With a software GL (Mesa's
// llvmpipe under Xvfb) that time is mostly the driver's own vertex work; the gathering
// benchmark shows the renderer's part alone.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Engine.h"
#include "engine/app/SdlPlatform.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

namespace {
using namespace gb::engine;

// Builds one fixed scene and times it at three depths: the whole engine frame, the renderer's call
// alone, and the gathering of draw lists without GL. Each benchmark owns a BusyScene and must call
// Open before it touches the engine or the device, which stay null until then and also when no
// window can be made. Open creates the engine, installs the render device, builds the scene and
// runs 30 frames, so first-use work is over before timing starts. The engine is declared after the
// data folder and is therefore destroyed before it.
struct BusyScene {
    gb::test::TempDir data;
    std::unique_ptr<app::Engine> engine;
    render::RenderDevice* device = nullptr;

    // On a window with the GPU renderer; false with the reason when there is no GL to draw
    // with. Without `withGl`, headless.
    bool Open(std::string& error, bool withGl = true) {
        core::Log::SetConsoleEnabled(false);
        app::Engine::Options options;
        options.info.dataDirectory = data.path();
        options.info.assetsDirectory = gb::test::HeadlessEngine::DefaultAssets();
        if (withGl) {
            app::SdlPlatform::Options window;
            // With vsync on, a frame would wait for the display and hide the cost being measured.
            window.vsync = false;
            auto platform = app::SdlPlatform::Create(window, error);
            if (!platform) return false;
            options.platform = std::move(platform);
        }
        engine = std::make_unique<app::Engine>(std::move(options));
        device = &render::RenderDevice::Install(*engine);
        Build();
        for (int i = 0; i < 30; ++i) engine->Frame();  // particles fill up, meshes and glyphs are uploaded
        return true;
    }

    void Build() {
        auto& world = engine->world();
        world.SetActiveScene(world.CreateScene("Bench"));
        auto& camera = world.CreateGameObject("Camera").AddComponent<render::Camera>();
        camera.transform().SetPosition({0, 30, -22});
        // From a height of 30, a pitch of 54 degrees meets the ground 30 / tan 54 = 21.8 further
        // on, so the view is centred close to the origin.
        camera.transform().SetEulerAngles({54, 0, 0});
        world.CreateGameObject("Sun").AddComponent<render::Light>().transform().SetEulerAngles({55, -35, 0});
        world.CreateGameObject("Fog").AddComponent<render::Lighting>().fog = true;
        world.CreateGameObject("Ground").AddComponent<render::MeshRenderer>().model = "Models/Ground";
        const char* models[] = {"Models/Car",      "Models/Box",     "Models/Sphere",
                                "Models/Cylinder", "Models/Capsule", "Models/Cone"};
        // Together with the ground this makes 200 meshes.
        for (int i = 0; i < 199; ++i) {
            auto& object = world.CreateGameObject("Mesh" + std::to_string(i));
            // Fills rows of 15, spaced 1.8 apart and centred on the origin: x runs from -12.6 to
            // 12.6 and z from -11.7 to 11.7. The integer division picks the row, so i = 16 lands
            // at (-10.8, 0.5, -9.9).
            object.transform().SetPosition({(i % 15) * 1.8f - 12.6f, 0.5f, (i / 15) * 1.8f - 11.7f});
            object.transform().SetEulerAngles({0, i * 23.f, 0});
            auto& renderer = object.AddComponent<render::MeshRenderer>();
            renderer.model = models[i % 6];
            // Every tenth mesh has alpha 0.6, 20 of the 199, so there is blended geometry as well
            // as solid. The varied colours keep the materials from being all alike.
            renderer.material.color = {0.3f + (i % 7) * 0.1f, 0.8f - (i % 5) * 0.1f, 0.4f, i % 10 == 0 ? 0.6f : 1};
            if (i % 13 == 0) renderer.material.SetFloat("Dissolve", 0.3f);
        }
        for (int i = 0; i < 5; ++i) {
            auto& object = world.CreateGameObject("Sparks" + std::to_string(i));
            // Kept inactive until its fields are set, so the particle system does not start with
            // its defaults.
            object.SetActive(false);
            object.transform().SetPosition({i * 5.f - 10, 1, 0});
            auto& particles = object.AddComponent<render::ParticleSystem>();
            particles.rateOverTime = 0;
            // Five systems with one burst of 100 each give 500 particles. With no continuous rate
            // and a lifetime of 1000, the number stays level during the run.
            particles.bursts = {{0, 100}};
            particles.startLifetime = 1000;
            particles.startSpeed = render::FloatRange(0.5f, 2);
            particles.blend = i % 2 ? render::ParticleBlend::Additive : render::ParticleBlend::Alpha;
            object.SetActive(true);
        }
        auto& canvas = world.CreateGameObject("Canvas").AddComponent<ui::Canvas>();
        // Creates a named object under the canvas and returns it, so the caller can add the
        // visible component.
        auto element = [&](const std::string& name, glm::vec2 min, glm::vec2 max, glm::vec2 size, glm::vec2 at) {
            auto& object = world.CreateGameObject(name);
            object.transform().SetParent(&canvas.transform(), false);
            auto& rect = object.AddComponent<ui::RectTransform>();
            rect.SetAnchors(min, max);
            rect.sizeDelta = size;
            rect.anchoredPosition = at;
            return &object;
        };
        // Anchors at opposite corners with no extra size stretch it over the whole canvas, and
        // alpha 0.2 means all of it is blended.
        element("Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0})->AddComponent<ui::Image>().color = {0, 0, 0, 0.2f};
        for (int i = 0; i < 40; ++i) {
            // Eight rows of five, 200 apart: x from -400 to 400 and y from -700 to 700.
            auto& image = element("Image" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {180, 90},
                                  {(i % 5) * 200.f - 400, (i / 5) * 200.f - 700})
                              ->AddComponent<ui::Image>();
            // The cast relies on ImageShape having values for 0, 1 and 2.
            image.shape = static_cast<ui::ImageShape>(i % 3);
            image.cornerRadius = 20;
            image.imageType = i % 4 == 0 ? ui::ImageType::Filled : ui::ImageType::Simple;
            // Matters for the filled images, every fourth one: i = 8 fills radially, i = 4
            // horizontally.
            image.fillMethod = i % 8 == 0 ? ui::FillMethod::Radial360 : ui::FillMethod::Horizontal;
            image.fillAmount = 0.6f;
        }
        for (int i = 0; i < 20; ++i) {
            auto& text = element("Text" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 60}, {0, i * 90.f - 850})
                             ->AddComponent<ui::Text>();
            // The colour tag changes colour in mid-line, so the text needs markup parsing and more
            // than one colour.
            text.text = "Level " + std::to_string(i + 1) + " <color=yellow>1234</color> coins";
            text.fontSize = 48;
        }
    }
};

void Report(benchmark::State& state, const render::RenderDevice& device) {
    // These are the device's figures as they stand after the loop, not averages over the
    // iterations.
    const auto& stats = device.stats();
    state.counters["meshes"] = stats.meshes;
    state.counters["particles"] = stats.particles;
    state.counters["ui_quads"] = stats.uiQuads;
    state.counters["draw_calls"] = stats.drawCalls;
}

// The whole frame: simulation, drawing and presenting.
void BM_BusySceneFrame(benchmark::State& state) {
    BusyScene scene;
    std::string error;
    if (!scene.Open(error)) {
        state.SkipWithError(("no GL: " + error).c_str());
        return;
    }
    for (auto _ : state) scene.engine->Frame();
    Report(state, *scene.device);
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMillisecond);

// The renderer's own work: gathering the scene and issuing its draws.
void BM_BusySceneRenderOnly(benchmark::State& state) {
    BusyScene scene;
    std::string error;
    if (!scene.Open(error)) {
        state.SkipWithError(("no GL: " + error).c_str());
        return;
    }
    const auto& info = scene.engine->info();
    // No simulation or presenting happens between iterations, so the same scene state is drawn
    // each time.
    for (auto _ : state) scene.device->Render(scene.engine->world(), {info.screenWidth, info.screenHeight});
    Report(state, *scene.device);
}
BENCHMARK(BM_BusySceneRenderOnly)->Unit(benchmark::kMillisecond);

// The renderer's CPU side without any GL: what to draw from where, culled and sorted.
void BM_BusySceneGather(benchmark::State& state) {
    BusyScene scene;
    std::string error;
    // The result can be ignored: without GL, Open has no path that returns false.
    scene.Open(error, false);
    // Looked up once outside the timing; the pointer stays good because nothing in the loop
    // changes the scene.
    auto* camera = render::Camera::Main(scene.engine->world());
    std::size_t drawn = 0;
    for (auto _ : state) {
        auto queue = render::RenderQueue::Gather(scene.engine->world());
        auto view = queue.ViewOf(*camera);
        // Counts what is left after culling, so it can be lower than the 200 meshes in the scene.
        drawn = view.opaque.size() + view.transparent.size();
        benchmark::DoNotOptimize(view);
    }
    state.counters["meshes"] = static_cast<double>(drawn);
}
BENCHMARK(BM_BusySceneGather)->Unit(benchmark::kMicrosecond);

}  // namespace
