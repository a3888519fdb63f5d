/*
 * Presses UI elements by name from the debug panel's text action. Tap resolves a path to an
 * element, checks that it is shown and hands its centre to TapAt, which presses a simulated finger
 * on the engine's pointer. Tick must run afterwards, since it counts down the frames and lifts the
 * finger.
 */
#include "game/ui/UiTapper.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiLayout.h"
#include "game/debug/DebugPanel.h"
#include "game/ui/Window.h"
#include "game/ui/WindowList.h"

namespace gb::ui {
namespace {
engine::scene::GameObject* ChildNamed(engine::scene::GameObject& parent, std::string_view name) {
    // Destroyed children are passed over, so a live one of the same name is still found.
    for (engine::scene::Transform* child : parent.transform().children())
        if (child->gameObject().name() == name && !child->gameObject().IsDestroyed()) return &child->gameObject();
    return nullptr;
}

// The element at a "Child/Grandchild" path below a window's object, or nullptr.
engine::scene::GameObject* FindBelow(engine::scene::GameObject& window, std::string_view path) {
    engine::scene::GameObject* at = &window;
    while (at && !path.empty()) {
        // For "Panel/Ok" the first round finds Panel and leaves "Ok"; the second has no slash,
        // finds Ok and leaves an empty path, which ends the loop. An empty path at the start gives
        // the window itself.
        const auto next = path.find('/');
        at = ChildNamed(*at, path.substr(0, next));
        path = next == std::string_view::npos ? std::string_view() : path.substr(next + 1);
    }
    return at;
}
}  // namespace

void UiTapper::Inject(engine::di::Injector& in) {
    in(panel_)(engine_);
}

void UiTapper::Initialize() {
    panel_->AddTextAction("UI", {"Tap", [this](std::string_view path) { Tap(path); }});
}

engine::scene::GameObject* UiTapper::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view windowName = path.substr(0, slash);
    const std::string_view below = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Every window on screen, those fading out included: a finger can still press them. There is
    // nearly always one of a name; several are tried in the order the scenes hold them.
    Window<>* only = nullptr;
    const std::size_t shown = WindowList::Of(engine_->world()).CountShown(windowName, &only);
    if (shown == 0) return nullptr;
    if (shown == 1) return FindBelow(only->gameObject(), below);
    for (Window<>* window : engine_->world().FindObjectsOfType<Window<>>())
        if (window->gameObject().name() == windowName)
            if (engine::scene::GameObject* found = FindBelow(window->gameObject(), below)) return found;
    return nullptr;
}

bool UiTapper::Tap(std::string_view path) {
    engine::scene::GameObject* target = Find(path);
    if (!target) {
        engine::core::Log::Error("Tap: there is no UI element at \"" + std::string(path) + "\"");
        return false;
    }
    if (!target->activeInHierarchy()) {
        engine::core::Log::Error("Tap: the UI element at \"" + std::string(path) + "\" is not shown");
        return false;
    }
    const auto placement = engine::ui::UiLayout::Resolve(*target);
    const auto rect = placement.localRect();
    // The press goes to a screen point, not to the element itself. A rect from -50 with width 100
    // has its centre at 0.
    TapAt(placement.LocalToScreen({rect.x + rect.width / 2, rect.y + rect.height / 2}));
    return true;
}

void UiTapper::TapAt(glm::vec2 screenPoint) {
    if (!finger_) finger_.emplace(engine_->pointer());
    // A tap that comes while the last is still held ends that one first, so each gets its own
    // press.
    if (finger_->isDown()) finger_->Release();
    finger_->Press(screenPoint);
    framesToRelease_ = kHoldFrames;
}

void UiTapper::Tick() {
    // The count falls only while the finger is down: from 2, the first call leaves 1 and returns,
    // the second reaches 0 and releases.
    if (!finger_ || !finger_->isDown() || --framesToRelease_ > 0) return;
    finger_->Release();
}

}  // namespace gb::ui
