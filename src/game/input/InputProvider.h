#pragma once
#include <memory>
#include <optional>

#include "engine/di/Interfaces.h"
#include "game/input/IInputProvider.h"
#include "game/input/InputActions.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::di {
class Injector;
}
namespace gb::input {

// Turns the input actions into the game's pointer and drag events. A press raises
// pointer down, then drag start; a release raises pointer up, then drag end.
class InputProvider : public IInputProvider, public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<IInputProvider, engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    void Initialize() override;

    PositionEvent& OnTap() override { return onTap_; }
    PositionEvent& OnPointerDown() override { return onPointerDown_; }
    PositionEvent& OnPointerMove() override { return onPointerMove_; }
    PositionEvent& OnPointerUp() override { return onPointerUp_; }
    DragEvent& OnDragStart() override { return onDragStart_; }
    DragEvent& OnDrag() override { return onDrag_; }
    DragEvent& OnDragEnd() override { return onDragEnd_; }
    glm::vec2 PointerPosition() const override;
    void Enable() override { input_->Enable(); }
    // A press in progress is forgotten: its release never arrives while input is off.
    void Disable() override;

    bool isHolding() const { return isHolding_; }

private:
    void StartDrag(glm::vec2 start);
    void TryRegisterDrag(glm::vec2 current);
    void EndDrag(glm::vec2 end);

    PositionEvent onTap_, onPointerDown_, onPointerMove_, onPointerUp_;
    DragEvent onDragStart_, onDrag_, onDragEnd_;
    std::optional<DragInfo> drag_;
    bool isHolding_ = false;
    std::unique_ptr<InputActions> input_;
    engine::app::Engine* engine_ = nullptr;
};

}  // namespace gb::input
