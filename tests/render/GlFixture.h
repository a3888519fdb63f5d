#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/SdlPlatform.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"
#include "render/DriverLeaks.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

namespace gb::engine::render::testing {

// Channels within `tolerance` of an expected colour given in 0..1.
inline ::testing::AssertionResult Near(glm::u8vec4 pixel, glm::vec3 expected, int tolerance = 3) {
    glm::ivec3 want = glm::ivec3(glm::round(glm::clamp(expected, 0.f, 1.f) * 255.f));
    for (int c = 0; c < 3; ++c)
        if (std::abs(static_cast<int>(pixel[c]) - want[c]) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b) << ") is not near ("
                   << want.r << ", " << want.g << ", " << want.b << ")";
    return ::testing::AssertionSuccess();
}

// An engine on a real SDL window with a GL context (Xvfb in CI), on the virtual clock so
// frames are repeatable, with the GPU renderer installed and an empty active scene. The
// tests skip, saying why, only when no GL context can be had at all.
class GlTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        core::Log::SetConsoleEnabled(false);
        app::SdlPlatform::Options options;
        options.width = windowSize.x;
        options.height = windowSize.y;
        options.vsync = false;
        std::string error;
        auto window = app::SdlPlatform::Create(options, error);
        if (!window) GTEST_SKIP() << "No OpenGL here (" << error << "); the render tests need a GL context";
        platform = window.get();
        PinLoadedLibraries();
        app::Engine::Options engineOptions;
        engineOptions.info.dataDirectory = data.path();
        engineOptions.info.assetsDirectory = test::HeadlessEngine::DefaultAssets();
        engineOptions.virtualTime = true;
        engineOptions.platform = std::move(window);
        engine = std::make_unique<app::Engine>(std::move(engineOptions));
        device = &RenderDevice::Install(*engine);
        gl = dynamic_cast<GlRenderDevice*>(device);
        ASSERT_NE(gl, nullptr) << "a GL context but no GPU renderer: " << log.Texts(core::LogLevel::Error).size()
                               << " errors";
        world().SetActiveScene(world().CreateScene("Test"));
    }
    void TearDown() override {
        engine.reset();
        Models::ClearCache();
    }

    scene::World& world() { return engine->world(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Frame();
    }
    PixelBuffer Frame() {
        Step();
        return device->ReadPixels();
    }
    // The next frame, also kept as `name`.png in the folder GB_RENDER_DUMP names, to look at it.
    PixelBuffer Shot(const std::string& name) {
        PixelBuffer frame = Frame();
        if (const char* folder = std::getenv("GB_RENDER_DUMP")) {
            std::string error;
            EXPECT_TRUE(frame.WritePng(std::filesystem::path(folder) / (name + ".png"), error)) << error;
        }
        return frame;
    }
    glm::ivec2 screen() const { return {engine->info().screenWidth, engine->info().screenHeight}; }

    scene::GameObject& Object(const std::string& name, glm::vec3 position = glm::vec3(0)) {
        auto& object = world().CreateGameObject(name);
        object.transform().SetPosition(position);
        return object;
    }
    MeshRenderer& Mesh(const std::string& name, const std::string& model, glm::vec3 position, glm::vec4 color) {
        auto& renderer = Object(name, position).AddComponent<MeshRenderer>();
        renderer.model = model;
        renderer.material.color = color;
        return renderer;
    }

    glm::ivec2 windowSize{kWidth, kHeight};  // a fixture may ask for another before SetUp
    test::TempDir data;
    core::LogCapture log;
    app::SdlPlatform* platform = nullptr;
    std::unique_ptr<app::Engine> engine;
    RenderDevice* device = nullptr;
    GlRenderDevice* gl = nullptr;
};

// A lit scene seen from a camera at (0, 0, -10) looking along +Z over a plain backdrop, with
// look-ups of what the frame shows at world points.
class SceneTest : public GlTest {
protected:
    explicit SceneTest(glm::vec3 backdrop) : backdrop_(backdrop) {}

    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        camera = &Object("Camera", {0, 0, -10}).AddComponent<Camera>();
        camera->backgroundColor = glm::vec4(backdrop_, 1);
        sun = &Object("Sun").AddComponent<Light>();
    }
    glm::u8vec4 At(const PixelBuffer& frame, glm::vec3 world) const {
        glm::vec3 p = camera->WorldToScreenPoint(world);
        return frame.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Pixels of a square of `half` pixels around a world point that are not the backdrop.
    int Covered(const PixelBuffer& frame, glm::vec3 world, int half) const {
        glm::vec3 p = camera->WorldToScreenPoint(world);
        int count = 0;
        for (int y = -half; y <= half; ++y)
            for (int x = -half; x <= half; ++x)
                count += !Near(frame.At(static_cast<int>(p.x) + x, static_cast<int>(p.y) + y), backdrop_, 2);
        return count;
    }

    // A cyan trail half a unit wide, laid by an object moved from `start` one unit along +X a frame.
    TrailRenderer& LayTrail(glm::vec3 start, int steps = 6) {
        auto& runner = Object("Runner", start);
        auto& trail = runner.AddComponent<TrailRenderer>();
        trail.time = 5;
        trail.startWidth = trail.endWidth = 0.5f;
        trail.startColor = trail.endColor = {0, 1, 1, 1};
        for (int i = 0; i <= steps; ++i) {
            runner.transform().SetPosition(start + glm::vec3(i, 0, 0));
            Step();
        }
        return trail;
    }

    Camera* camera = nullptr;
    Light* sun = nullptr;

private:
    glm::vec3 backdrop_;
};

}  // namespace gb::engine::render::testing
