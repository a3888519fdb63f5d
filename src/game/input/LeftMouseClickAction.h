#pragma once
#include "game/input/MouseClickAction.h"

namespace gb::input {

// A click of the left mouse button while every key of Keys is held; touches do not count.
class LeftMouseClickAction : public MouseClickAction {
public:
    using MouseClickAction::MouseClickAction;

    bool IsTriggered() const override;
};

}  // namespace gb::input
