#pragma once
#include <glm/vec2.hpp>
#include <string>

namespace gb::input {

// One moment of a drag, in screen pixels. Immutable: an update makes a new value.
class DragInfo {
public:
    DragInfo(glm::vec2 start, glm::vec2 previous, glm::vec2 current)
        : StartPosition(start), PreviousPosition(previous), CurrentPosition(current), Delta(current - previous) {}

    static DragInfo CreateInitialDrag(glm::vec2 start) { return DragInfo(start, start, start); }
    static DragInfo UpdateDrag(const DragInfo& drag, glm::vec2 current) {
        return DragInfo(drag.StartPosition, drag.CurrentPosition, current);
    }

    glm::vec2 OverallDelta() const { return CurrentPosition - StartPosition; }
    // Signed angles in degrees, counter-clockwise positive, in [-180, 180], around `point`.
    float GetOverallRotation(glm::vec2 point) const;
    float GetDeltaRotation(glm::vec2 point) const;
    std::string ToString() const;

    const glm::vec2 StartPosition;
    const glm::vec2 PreviousPosition;
    const glm::vec2 CurrentPosition;
    const glm::vec2 Delta;
};

}  // namespace gb::input
