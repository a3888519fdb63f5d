#include "engine/app/Engine.h"

#include "engine/async/MainThread.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/WritableDirectory.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneAssets.h"
#include "engine/serial/Json.h"

namespace gb::engine::app {
namespace {
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr std::size_t kWorkerThreads = 2;
}  // namespace

Engine::Engine(Options options)
    : info_(std::move(options.info)),
      wallClock_(options.wallClock ? *options.wallClock : core::WallClock::System()),
      clock_(options.virtualTime, wallClock_),
      pacer_(wallClock_),
      preferences_(info_.dataDirectory / "prefs.json", serial::ParseJson),
      platform_(options.platform ? std::move(options.platform) : std::make_unique<NullPlatform>()),
      threadPool_(std::make_unique<async::ThreadPool>(kWorkerThreads)) {
    async::MainThread::SetCurrentAsMain();
    std::error_code ec;
    std::filesystem::create_directories(info_.dataDirectory, ec);
    auto problem =
        ec ? std::optional<std::string>(ec.message()) : core::WritableDirectory::Problem(info_.dataDirectory);
    if (problem) {
        // Said once, here: the game is playable without saving, and writes retry quietly.
        dataDirectoryUnwritable_ = true;
        core::Log::Error("The data directory " + info_.dataDirectory.string() + " cannot be written (" + *problem +
                         "): the game goes on without saving");
        preferences_.MarkUnwritable(*problem);
    }
    scene::Resources::SetRoot(info_.assetsDirectory);
    preferences_.Load();
    world_ = std::make_unique<scene::World>(clock_);
    world_->LinkService(*this);
    world_->SetSceneSource(&scene::BuildSceneFromAssets);
    world_->AddSceneBuiltHook(&di::SceneContext::RunContextsOf);
    scene::ComponentRegistry::Register<di::SceneContext>();
    platform_->Attach(*this);
}

Engine::~Engine() {
    Shutdown();
    async::MainThread::Clear();
}

bool Engine::Shutdown() {
    if (!shutDown_) {
        shutDown_ = true;
        NotifyQuit();
        world_.reset();
        services_.Clear();
        // Answers that arrive now post to a main thread that is about to be cleared: they are ignored.
        threadPool_.reset();
        savedAtShutdown_ = preferences_.Flush();
        if (dataDirectoryUnwritable_ && core::WritableDirectory::Problem(info_.dataDirectory)) savedAtShutdown_ = false;
    }
    return savedAtShutdown_;
}

Engine& Engine::Of(const scene::World& world) {
    if (auto* engine = world.FindService<Engine>()) return *engine;
    throw InvalidOperationError("The world has no engine");
}

void Engine::AddStageHook(FrameStage stage, std::function<void()> hook) {
    hooks_[static_cast<std::size_t>(stage)].push_back(std::move(hook));
}

void Engine::RunStage(FrameStage stage) {
    for (auto& hook : hooks_[static_cast<std::size_t>(stage)]) {
        try {
            hook();
        } catch (const std::exception& e) {
            core::Log::Exception(e);
        }
    }
}

void Engine::FixedSteps() {
    fixedAccumulator_ += clock_.deltaTime();
    int steps = 0;
    while (fixedAccumulator_ >= core::Clock::kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= core::Clock::kFixedDeltaTime;
        ++steps;
        world_->RunFixedUpdate();
        world_->FlushDestroyed();
        RunStage(FrameStage::PhysicsStep);
        world_->FlushDestroyed();
    }
    // A long hitch is not caught up over many frames: the backlog is dropped.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
}

void Engine::Frame() {
    if (!platform_->PumpEvents()) RequestQuit();
    clock_.BeginFrame();
    world_->ProcessSceneOperations();
    pointer_.Deliver();
    keyboard_.Deliver();
    RunStage(FrameStage::Input);
    world_->FlushDestroyed();

    FixedSteps();

    world_->RunUpdate();
    world_->FlushDestroyed();
    di::Containers::Of(*world_).Tick();
    world_->RunRoutines();
    world_->FlushDestroyed();
    RunStage(FrameStage::NextFrame);
    async::MainThread::RunPending();
    // After the posted work: what a timer posts now runs in the next frame, the first
    // frame after it fired.
    timers_.Poll(clock_.realtimeSinceStartup());
    world_->FlushDestroyed();

    RunStage(FrameStage::Tweens);
    RunStage(FrameStage::Animation);
    world_->FlushDestroyed();

    world_->RunLateUpdate();
    di::Containers::Of(*world_).LateTick();
    world_->FlushDestroyed();
    RunStage(FrameStage::Cameras);

    RunStage(FrameStage::Render);
    world_->FlushDestroyed();
    preferences_.FlushWhenDue(clock_.realtimeSinceStartup());
    platform_->Present();
    // A window or a --realtime run keeps to the target rate, so game time follows the wall clock
    // at the speed a player sees; the virtual clock runs as fast as it can.
    if (!clock_.IsVirtual()) pacer_.EndFrame(info_.targetFrameRate);
}

void Engine::Run(int maxFrames) {
    for (int frame = 0; !quitRequested_ && (maxFrames <= 0 || frame < maxFrames); ++frame) Frame();
}

void Engine::NotifyPause(bool paused) {
    for (auto& l : std::vector<std::function<void(bool)>>(pauseListeners_)) l(paused);
}

void Engine::NotifyQuit() {
    if (quitNotified_) return;
    quitNotified_ = true;
    for (auto& l : std::vector<std::function<void()>>(quitListeners_)) l();
}

}  // namespace gb::engine::app
