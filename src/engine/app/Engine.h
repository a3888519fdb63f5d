#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/app/FramePacer.h"
#include "engine/app/FrameStage.h"
#include "engine/app/Platform.h"
#include "engine/async/ThreadPool.h"
#include "engine/async/TimerQueue.h"
#include "engine/core/AppInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"
#include "engine/core/ServiceTable.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/scene/World.h"

namespace gb::engine::app {

// Owns one running game: clock, preferences, world, timers and the frame loop. The
// same engine runs windowed and headless; only the platform differs.
class Engine {
public:
    struct Options {
        core::AppInfo info;
        bool virtualTime = true;  // headless runs unless --realtime
        std::unique_ptr<Platform> platform;
        core::WallClock* wallClock = nullptr;  // the machine's steady clock unless a test drives its own
    };

    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that runs this world: how a scene object reaches the engine's services
    // (`PhysicsWorld::Of(Engine::Of(gameObject().world()))`).
    static Engine& Of(const scene::World& world);
    static Engine& Of(const scene::GameObject& object) { return Of(object.world()); }

    core::AppInfo& info() { return info_; }
    const core::AppInfo& info() const { return info_; }
    core::Clock& clock() { return clock_; }
    core::Preferences& preferences() { return preferences_; }
    scene::World& world() { return *world_; }
    async::TimerQueue& timers() { return timers_; }
    // The worker threads of this engine (remote fetches, save packing). Destroyed after the world
    // and the services: queued work still runs, a fetch still waiting on the network is given up.
    async::ThreadPool& threadPool() { return *threadPool_; }
    Platform& platform() { return *platform_; }
    input::Pointer& pointer() { return pointer_; }
    input::Keyboard& keyboard() { return keyboard_; }

    void AddStageHook(FrameStage stage, std::function<void()> hook);

    // Services of higher layers (the renderer, the audio device) that live exactly as long as this
    // engine: destroyed after the world, newest first, before the platform.
    template <class T>
    T* FindService() const {
        return services_.FindService<T>();
    }
    template <class T>
    T& SetService(std::unique_ptr<T> service) {
        return services_.SetService(std::move(service));
    }

    // Runs one whole frame.
    void Frame();
    // Runs frames until quit is requested, the platform closes, or `maxFrames` (when > 0) ran.
    void Run(int maxFrames);
    // Ends the run after the current frame; a non-zero status (the worst asked for) is what the
    // process should exit with.
    void RequestQuit(int exitStatus = 0) {
        quitRequested_ = true;
        exitStatus_ = std::max(exitStatus_, exitStatus);
    }
    int exitStatus() const { return exitStatus_; }
    // Ends the game: quit notification, world and services gone, preferences written. False when
    // something could not be saved (the data directory stayed unwritable, or changes are left
    // unwritten). The destructor does it when nobody asked.
    bool Shutdown();
    bool quitRequested() const { return quitRequested_; }

    // Pause and quit notifications of the platform, delivered to listeners.
    void AddPauseListener(std::function<void(bool paused)> listener) { pauseListeners_.push_back(std::move(listener)); }
    void AddQuitListener(std::function<void()> listener) { quitListeners_.push_back(std::move(listener)); }
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    void RunStage(FrameStage stage);
    void FixedSteps();

    core::AppInfo info_;
    core::WallClock& wallClock_;
    core::Clock clock_;
    FramePacer pacer_;
    core::Preferences preferences_;
    async::TimerQueue timers_;
    input::Pointer pointer_;
    input::Keyboard keyboard_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<async::ThreadPool> threadPool_;
    core::ServiceTable services_;
    std::unique_ptr<scene::World> world_;
    std::array<std::vector<std::function<void()>>, static_cast<std::size_t>(FrameStage::Count)> hooks_;
    std::vector<std::function<void(bool)>> pauseListeners_;
    std::vector<std::function<void()>> quitListeners_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    int exitStatus_ = 0;
    bool quitNotified_ = false;
    bool dataDirectoryUnwritable_ = false;  // found so at start-up
    bool shutDown_ = false;
    bool savedAtShutdown_ = true;
};

}  // namespace gb::engine::app
