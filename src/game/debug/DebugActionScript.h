#pragma once
#include <string>
#include <vector>

#include "engine/di/Interfaces.h"
#include "game/debug/DebugActionStep.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::di {
class Injector;
class SignalBus;
}  // namespace gb::engine::di

namespace gb::debug {

class DebugPanel;

// Runs the debug-panel actions a headless run was given, at their game times after
// the game scene was announced, so that a whole session can be driven without a
// window. When the game scene is announced every name is checked before any step runs;
// one that names no action ends the run with the usage-error status. A run that ends before
// every step ran says which did not, so a short --frames is not mistaken for a passing script.
class DebugActionScript : public engine::di::IInitializable,
                          public engine::di::ITickable,
                          public engine::di::IDisposable {
public:
    using Interfaces =
        engine::di::Interfaces<engine::di::IInitializable, engine::di::ITickable, engine::di::IDisposable>;

    // The exit status of a run given a step that names no action, as for any bad command line.
    static constexpr int kUsageError = 2;

    // The steps every script of this process runs (the command line's --debug-action).
    static void SetSteps(std::vector<DebugActionStep> steps);

    void Inject(engine::di::Injector& in);
    void Initialize() override;
    void Tick() override;
    void Dispose() override;
    std::size_t remaining() const { return schedule_.size() - next_; }

private:
    struct Scheduled {
        std::string name;
        float at;  // seconds of game time after the game scene was announced
    };
    void OnGameSceneLoaded();
    std::string KnownActions() const;

    engine::di::SignalBus* signalBus_ = nullptr;
    DebugPanel* panel_ = nullptr;
    engine::app::Engine* engine_ = nullptr;
    std::vector<Scheduled> schedule_;
    std::size_t next_ = 0;
    bool started_ = false;
    float startTime_ = 0;
};

}  // namespace gb::debug
