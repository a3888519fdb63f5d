/*
 * Boots the whole game on a headless engine running on virtual time and hands the sound tests its
 * services. The constructor builds the engine, boots the game into it and runs frames until the
 * game reports its start; after that, Step, StepSeconds and Tap carry the game forward. The
 * accessors keep nothing themselves: they resolve from the engine's application container at each
 * call, so they need a boot that has gone through.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/HapticDevice.h"
#include "engine/app/NullHapticDevice.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Containers.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "game/Gearbrawl.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/sound/GearbrawlGameSounds.h"
#include "game/sound/ISounds.h"
#include "game/sound/IVibrations.h"
#include "game/sound/Sounds.h"
#include "game/sound/SoundsView.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/UiTapper.h"
#include "support/HeadlessEngine.h"

namespace gb::sound::testing {

// The whole game started headless at home on a data folder the caller keeps, so that a second
// game on the same folder is a restart.
class SoundGame {
public:
    explicit SoundGame(const std::filesystem::path& dataDirectory) {
        engine::core::Log::SetConsoleEnabled(false);
        engine::app::Engine::Options options;
        options.info.dataDirectory = dataDirectory;
        options.info.assetsDirectory = test::HeadlessEngine::DefaultAssets();
        options.virtualTime = true;
        engine = std::make_unique<engine::app::Engine>(std::move(options));
        Gearbrawl::Boot(*engine);
        // The bound of 300 frames keeps a boot that does not complete from hanging the test run.
        for (int i = 0; i < 300 && !Started(); ++i) engine->Frame();
        Step(30);  // the crafting window has faded in
    }
    // Takes the engine down while log is still alive.
    ~SoundGame() { engine.reset(); }

    // Can be polled from the first frame: a missing container or awaiter counts as not started
    // yet.
    bool Started() {
        auto* app = engine::di::Containers::Of(engine->world()).application();
        auto* awaiter = app ? app->TryResolve<flow::GameStartedAwaiter>() : nullptr;
        return awaiter && awaiter->gameStarted();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Frame();
    }
    // Sixty frames make a second and the cast drops the fraction: 0.5 gives 30 frames, 0.01 gives
    // none.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60)); }
    // Runs the hold and two more frames whether or not the tap landed, so each call moves game
    // time on.
    bool Tap(const std::string& path) {
        bool tapped = app().Resolve<ui::UiTapper>().Tap(path);
        Step(ui::UiTapper::kHoldFrames + 2);
        return tapped;
    }

    engine::di::Container& app() { return *engine::di::Containers::Of(engine->world()).application(); }
    engine::di::SignalBus& bus() { return app().Resolve<engine::di::SignalBus>(); }
    ISounds& sounds() { return app().Resolve<ISounds>(); }
    // Unchecked downcast: it holds as long as ISounds is bound to a Sounds.
    Sounds& soundsImpl() { return static_cast<Sounds&>(sounds()); }
    IVibrations& vibrations() { return app().Resolve<IVibrations>(); }
    SoundsView& view() { return app().Resolve<SoundsView>(); }
    GearbrawlGameSounds& gameSounds() { return app().Resolve<GearbrawlGameSounds>(); }
    ui::UiBuilder& builder() { return app().Resolve<ui::UiBuilder>(); }
    // The result is dereferenced unchecked, so the group must be one the mixer knows.
    float MixerLevel(const char* group) { return *engine::audio::AudioDevice::Of(*engine).mixer().GetFloat(group); }
    engine::app::NullHapticDevice& haptics() {
        return dynamic_cast<engine::app::NullHapticDevice&>(engine::app::HapticDevice::Of(*engine));
    }

    // The preferences as the file on disk holds them.
    static nlohmann::json StoredPreferences(const std::filesystem::path& dataDirectory) {
        std::ifstream in(dataDirectory / "prefs.json");
        // No file yet reads as an empty object, so value() with a default still works on it.
        if (!in) return nlohmann::json::object();
        return nlohmann::json::parse(in, nullptr, false);
    }

    // Declared before engine, so it is built first and destroyed last.
    engine::core::LogCapture log;
    std::unique_ptr<engine::app::Engine> engine;
};

}  // namespace gb::sound::testing
