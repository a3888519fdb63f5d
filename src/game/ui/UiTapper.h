#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Interfaces.h"
#include "engine/input/ScriptedFinger.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::di {
class Injector;
}
namespace gb::engine::scene {
class GameObject;
}
namespace gb::debug {
class DebugPanel;
}

namespace gb::ui {

// Taps UI elements by path through the real input path, so scripts and tests press buttons
// the way a finger does: "Tap LevelCompletedWindow/Next" puts a finger down at the centre of the
// element and lifts it a few frames later. A path names an open window, then its children
// ("CraftingWindow/Start"), windows still fading out included; a path that names nothing shown
// is an error line.
class UiTapper : public engine::di::IInitializable, public engine::di::ITickable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable, engine::di::ITickable>;
    static constexpr int kHoldFrames = 3;

    void Inject(engine::di::Injector& in);
    void Initialize() override;
    void Tick() override;

    // False (with an error line naming the path) when there is nothing shown at the path.
    bool Tap(std::string_view path);
    // A finger down at a screen point, lifted a few frames later: what the room's scripted taps use.
    void TapAt(glm::vec2 screenPoint);
    // The element at a path below the windows on screen, or nullptr.
    engine::scene::GameObject* Find(std::string_view path) const;

private:
    debug::DebugPanel* panel_ = nullptr;
    engine::app::Engine* engine_ = nullptr;
    std::optional<engine::input::ScriptedFinger> finger_;
    int framesToRelease_ = 0;
};

}  // namespace gb::ui
