#include "game/input/InputProvider.h"

#include "engine/app/Engine.h"
#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/scene/Resources.h"

namespace gb::input {
using engine::input::InputAction;

void InputProvider::Inject(engine::di::Injector& in) {
    in(engine_);
}

void InputProvider::Initialize() {
    auto& engine = *engine_;
    auto data = engine::scene::Resources::Load<engine::input::InputActionAssetData>("Settings/InputActions");
    if (!data) throw InvalidOperationError("Settings/InputActions wasn't found");
    input_ = std::make_unique<InputActions>(*data, engine.pointer(), engine.clock());
    auto& g = input_->Gameplay;
    // Subscription order matters: a pointer notification comes before the drag
    // notification of the same moment.
    g.Tap->SubscribePerformed([this](InputAction&) { onTap_.Invoke(PointerPosition()); });
    g.Hold->SubscribePerformed([this](InputAction&) { onPointerDown_.Invoke(PointerPosition()); });
    g.Hold->SubscribeCanceled([this](InputAction&) { onPointerUp_.Invoke(PointerPosition()); });
    g.PointerMove->SubscribePerformed([this](InputAction& a) { onPointerMove_.Invoke(a.ReadValue()); });
    g.Hold->SubscribePerformed([this](InputAction&) { StartDrag(PointerPosition()); });
    g.Hold->SubscribeCanceled([this](InputAction&) { EndDrag(PointerPosition()); });
    g.PointerMove->SubscribePerformed([this](InputAction& a) { TryRegisterDrag(a.ReadValue()); });
    input_->Enable();
}

void InputProvider::Disable() {
    // A drag cut off here would never end: its listeners (the joystick and its view) are told
    // it ended where the finger is. No pointer-up is raised: the finger has not lifted.
    EndDrag(PointerPosition());
    input_->Disable();
}

glm::vec2 InputProvider::PointerPosition() const {
    return engine_->pointer().position();
}

void InputProvider::StartDrag(glm::vec2 start) {
    drag_.emplace(DragInfo::CreateInitialDrag(start));
    onDragStart_.Invoke(*drag_);
    isHolding_ = true;
}

void InputProvider::TryRegisterDrag(glm::vec2 current) {
    if (!isHolding_ || !drag_) return;
    drag_.emplace(DragInfo::UpdateDrag(*drag_, current));
    onDrag_.Invoke(*drag_);
}

void InputProvider::EndDrag(glm::vec2 end) {
    isHolding_ = false;
    if (drag_) {
        DragInfo last = DragInfo::UpdateDrag(*drag_, end);
        drag_.reset();
        onDragEnd_.Invoke(last);
    }
}

}  // namespace gb::input
