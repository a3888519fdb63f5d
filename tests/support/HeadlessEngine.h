#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Containers.h"
#include "support/TempDir.h"

namespace gb::test {

// A headless engine on the virtual clock with a private data directory and a log
// capture. `assets` defaults to the project's assets (GB_ASSETS, set by CTest).
class HeadlessEngine {
public:
    explicit HeadlessEngine(std::filesystem::path assets = DefaultAssets()) {
        engine::core::Log::SetConsoleEnabled(false);
        engine::app::Engine::Options options;
        options.info.dataDirectory = data.path();
        options.info.assetsDirectory = std::move(assets);
        options.virtualTime = true;
        engine = std::make_unique<engine::app::Engine>(std::move(options));
    }
    ~HeadlessEngine() { engine.reset(); }

    static std::filesystem::path DefaultAssets() {
        const char* env = std::getenv("GB_ASSETS");
        return env ? std::filesystem::path(env) : std::filesystem::path(GB_DEFAULT_ASSETS_DIR);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Frame();
    }
    engine::scene::World& world() { return engine->world(); }
    // The application container, once the game's start-up has made it.
    engine::di::Container* appContainer() const { return engine::di::Containers::Of(engine->world()).application(); }
    engine::core::Clock& clock() { return engine->clock(); }
    int frame() { return engine->clock().frameCount(); }

    TempDir data;
    engine::core::LogCapture log;
    std::unique_ptr<engine::app::Engine> engine;
};

}  // namespace gb::test
