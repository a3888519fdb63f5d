#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiNode.h"

namespace gb::engine::app {
class Engine;
}
namespace gb::engine::scene {
class GameObject;
}

namespace gb::engine::ui {

class Canvas;
class Graphic;

// The UI's engine service: it knows the enabled canvases in drawing order, hit-tests the screen
// top-down and turns the engine's pointer into presses and clicks of UI handlers. Made on first
// use (the first canvas that is enabled) and lives as long as its engine.
class UiSystem {
public:
    struct Hit {
        scene::GameObject* object = nullptr;  // the object of the graphic under the point
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        explicit operator bool() const { return object != nullptr; }
    };

    explicit UiSystem(app::Engine& engine);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The engine's UI system, made (and listening to its pointer) on first call.
    static UiSystem& Of(app::Engine& engine);

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // The outermost enabled canvases by ascending sortingOrder (ties: enabling order); canvases
    // inside other canvases are drawn as part of them.
    std::vector<Canvas*> Canvases() const;
    // The same into `canvases`, replacing what it held.
    void Canvases(std::vector<Canvas*>& canvases) const;

    // The topmost raycast-target graphic under a screen point: enabled, on an active object,
    // inside canvas groups that block raycasts, and touched by its shape.
    Hit Raycast(glm::vec2 screenPoint) const;
    bool IsPointerOverUi(glm::vec2 screenPoint) const { return static_cast<bool>(Raycast(screenPoint)); }
    // Whether the press in progress (or the last one) began over the UI, so gameplay input can
    // leave it alone.
    bool pressStartedOverUi() const { return pressStartedOverUi_; }

    // One pointer event as the engine delivers it; public so that tests and tools can feed events.
    void OnPointer(const input::PointerEvent& event);

private:
    app::Engine& engine_;
    int listenerId_ = 0;
    std::vector<Canvas*> canvases_;
    // Kept between hit tests, which then allocate nothing.
    mutable std::vector<Canvas*> hitCanvases_;
    mutable std::vector<UiNode> hitNodes_;
    scene::Ref<scene::Component> pressHandler_;  // the press handler that got OnPointerDown
    scene::Ref<scene::Component> clickHandler_;  // the click handler under the press
    glm::vec2 pressPosition_{0};
    bool pressStartedOverUi_ = false;
};

}  // namespace gb::engine::ui
