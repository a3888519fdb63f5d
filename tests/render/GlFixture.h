#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/SdlPlatform.h"
#include "engine/core/Log.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/World.h"
#include "render/DriverLeaks.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

namespace gb::engine::render::testing {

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

}  // namespace gb::engine::render::testing
