#include "game/input/Joystick.h"

#include <glm/geometric.hpp>

#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/ui/UiSystem.h"

namespace gb::input {
namespace {
bool IsOverUi(const engine::app::Engine& engine, glm::vec2 screen) {
    auto* ui = engine.FindService<engine::ui::UiSystem>();
    return ui && ui->IsPointerOverUi(screen);
}
}  // namespace

void Joystick::Inject(engine::di::Injector& in) {
    in(inputProvider_)(engine_);
}

void Joystick::Subscribe() {
    // A second Enable without a Disable must not double the handlers.
    if (startToken_) return;
    startToken_ = inputProvider_->OnDragStart().Subscribe([this](const DragInfo& d) { OnDragStart(d); });
    dragToken_ = inputProvider_->OnDrag().Subscribe([this](const DragInfo& d) { ProcessDrag(d); });
    endToken_ = inputProvider_->OnDragEnd().Subscribe([this](const DragInfo& d) { OnDragEnd(d); });
}

void Joystick::Disable() {
    if (isDragging) {
        isDragging = false;
        onEnd_.Invoke();
    }
    if (!startToken_) return;
    inputProvider_->OnDragStart().Unsubscribe(startToken_);
    inputProvider_->OnDrag().Unsubscribe(dragToken_);
    inputProvider_->OnDragEnd().Unsubscribe(endToken_);
    startToken_ = dragToken_ = endToken_ = 0;
}

glm::vec2 Joystick::Direction() const {
    glm::vec2 offset = Position - StartPosition;
    float distance = glm::length(offset);
    return distance > Threshold && distance > 0 ? offset / distance : glm::vec2(0);
}

float Joystick::Distance() const { return glm::length(Position - StartPosition); }

void Joystick::OnDragStart(const DragInfo& drag) {
    // A press on a button or a window is meant for the UI, not for steering. Asked here rather
    // than from the UI's record of the press, which may not have heard of this press yet.
    if (IsOverUi(*engine_, drag.StartPosition)) return;
    isDragging = true;
    StartPosition = drag.StartPosition;
    Position = drag.StartPosition;
    onStart_.Invoke();
}

void Joystick::ProcessDrag(const DragInfo& drag) {
    if (!isDragging) return;  // a drag the joystick left alone, or one it was told to end
    glm::vec2 offset = drag.CurrentPosition - StartPosition;
    float length = glm::length(offset);
    if (length > Size) offset = length > 0 ? offset * (Size / length) : glm::vec2(0);
    Position = StartPosition + offset;
    // Without a view Size is 0: the joystick reports no strength rather than dividing by it.
    if (onDrag_.handlerCount() > 0) onDrag_.Invoke(Size > 0 ? Direction() * Distance() / Size : glm::vec2(0));
}

void Joystick::OnDragEnd(const DragInfo&) {
    if (!isDragging) return;
    isDragging = false;
    onEnd_.Invoke();
}

}  // namespace gb::input
