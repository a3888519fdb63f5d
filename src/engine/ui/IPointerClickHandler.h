#pragma once
#include "engine/ui/PointerEventData.h"

namespace gb::engine::ui {

// A component that takes clicks: a press and release over the same handler. The handler is the
// nearest one at or above the graphic that was hit.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace gb::engine::ui
