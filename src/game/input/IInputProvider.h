/*
 * Separates the code that reads the pointer from the code that reacts to it: listeners subscribe
 * to the events they need and keep the token to unsubscribe. Drag events pass their DragInfo by
 * reference, so a handler that needs it after the call must copy it.
 */
#pragma once
#include <glm/vec2.hpp>

#include "game/input/DragInfo.h"
#include "game/tools/Event.h"

namespace gb::input {

// The game's one-finger input: taps, pointer down, move and up, and drags.
class IInputProvider {
public:
    using PositionEvent = tools::Event<glm::vec2>;
    using DragEvent = tools::Event<const DragInfo&>;

    virtual ~IInputProvider() = default;
    virtual PositionEvent& OnTap() = 0;
    virtual PositionEvent& OnPointerDown() = 0;
    virtual PositionEvent& OnPointerMove() = 0;
    virtual PositionEvent& OnPointerUp() = 0;
    virtual DragEvent& OnDragStart() = 0;
    virtual DragEvent& OnDrag() = 0;
    virtual DragEvent& OnDragEnd() = 0;
    virtual glm::vec2 PointerPosition() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

}  // namespace gb::input
