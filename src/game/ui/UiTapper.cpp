#include "game/ui/UiTapper.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiLayout.h"
#include "game/debug/DebugPanel.h"
#include "game/ui/Window.h"

namespace gb::ui {
namespace {
engine::scene::GameObject* ChildNamed(engine::scene::GameObject& parent, std::string_view name) {
    for (engine::scene::Transform* child : parent.transform().children())
        if (child->gameObject().name() == name && !child->gameObject().IsDestroyed()) return &child->gameObject();
    return nullptr;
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
    // Every window on screen, those fading out included: a finger can still press them.
    for (Window<>* window : engine_->world().FindObjectsOfType<Window<>>()) {
        if (window->gameObject().name() != windowName) continue;
        engine::scene::GameObject* at = &window->gameObject();
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        while (at && !rest.empty()) {
            const auto next = rest.find('/');
            at = ChildNamed(*at, rest.substr(0, next));
            rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
        }
        if (at) return at;
    }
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
    TapAt(placement.LocalToScreen({rect.x + rect.width / 2, rect.y + rect.height / 2}));
    return true;
}

void UiTapper::TapAt(glm::vec2 screenPoint) {
    if (!finger_) finger_.emplace(engine_->pointer());
    if (finger_->isDown()) finger_->Release();
    finger_->Press(screenPoint);
    framesToRelease_ = kHoldFrames;
}

void UiTapper::Tick() {
    if (!finger_ || !finger_->isDown() || --framesToRelease_ > 0) return;
    finger_->Release();
}

}  // namespace gb::ui
