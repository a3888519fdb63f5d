#pragma once
#include <functional>
#include <vector>

#include "engine/di/Interfaces.h"
#include "game/debug/FrameTimes.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::di {
class Injector;
}

namespace gb::debug {

class DebugPanel;

// The debug panel on screen: a Dear ImGui window over the game with a tab for every page of
// the registry (its toggles, buttons and action groups), a frame-time page and a device
// page. The platform opens and closes it (F1, a three-finger tap); headless runs have no
// screen and never build it.
class DebugPanelView : public engine::di::IInitializable, public engine::di::ITickable, public engine::di::IDisposable {
public:
    using Interfaces =
        engine::di::Interfaces<engine::di::IInitializable, engine::di::ITickable, engine::di::IDisposable>;
    static constexpr const char* kWindowTitle = "Debug panel";

    void Inject(engine::di::Injector& in);
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    // Makes the panel's widgets; called inside an ImGui frame.
    void Build();
    const FrameTimes& frameTimes() const { return frameTimes_; }

private:
    void BuildPage(std::size_t index);
    void BuildFrameTimes();
    void BuildDevice();

    DebugPanel* panel_ = nullptr;
    engine::app::Engine* engine_ = nullptr;
    FrameTimes frameTimes_;
    // Actions chosen during a build run after it, so they may change the registry freely.
    std::vector<std::function<void()>> chosen_;
};

}  // namespace gb::debug
