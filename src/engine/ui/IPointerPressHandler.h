#pragma once
#include "engine/ui/PointerEventData.h"

namespace gb::engine::ui {

// A component that follows presses: OnPointerDown when a press starts over it, OnPointerUp when
// that press ends, wherever the pointer then is.
class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace gb::engine::ui
