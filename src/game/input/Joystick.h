#pragma once
#include <glm/vec2.hpp>

#include "engine/di/Interfaces.h"
#include "game/input/IInputProvider.h"
#include "game/tools/Event.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::di {
class Injector;
}

namespace gb::input {

// A floating joystick on the drag: centred where the finger goes down, its knob
// follows the finger up to `Size` away. After release it keeps its last direction.
// A press that lands on the UI does not move it.
class Joystick : public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    void Initialize() override { Subscribe(); }
    void Enable() { Subscribe(); }
    void Disable();

    tools::Event<>& OnStart() { return onStart_; }
    tools::Event<>& OnEnd() { return onEnd_; }
    tools::Event<glm::vec2>& OnDrag() { return onDrag_; }

    // Written by the joystick view; 0 until there is one.
    float Size = 0;
    float Threshold = 0;
    glm::vec2 StartPosition{0};
    glm::vec2 Position{0};
    bool isDragging = false;

    // Unit vector towards the knob outside the dead zone, (0, 0) inside it.
    glm::vec2 Direction() const;
    float Distance() const;

private:
    void Subscribe();
    void OnDragStart(const DragInfo& drag);
    void ProcessDrag(const DragInfo& drag);
    void OnDragEnd(const DragInfo& drag);

    IInputProvider* inputProvider_ = nullptr;
    engine::app::Engine* engine_ = nullptr;
    tools::Event<> onStart_, onEnd_;
    tools::Event<glm::vec2> onDrag_;
    tools::Event<const DragInfo&>::Token startToken_ = 0, dragToken_ = 0, endToken_ = 0;
};

}  // namespace gb::input
