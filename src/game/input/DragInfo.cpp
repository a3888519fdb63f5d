/*
 * Measures how far a drag has turned around a point and formats the drag as text. Both rotations
 * compare two arms drawn from that point to positions of the drag, ending at the current one; the
 * overall rotation starts from the first position, the delta from the previous one.
 */
#include "game/input/DragInfo.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Format.h"

namespace gb::input {
namespace {
// Cross and dot carry the sine and cosine scaled by the same lengths, so nothing needs
// normalizing: (1, 0) to (0, 2) gives cross 2 and dot 0, hence 90 degrees.
float SignedAngle(glm::vec2 from, glm::vec2 to) {
    float cross = from.x * to.y - from.y * to.x;
    float dot = from.x * to.x + from.y * to.y;
    return glm::degrees(std::atan2(cross, dot));
}

std::string Text(glm::vec2 v) { return Format("({0:.2f}, {1:.2f})", v.x, v.y); }
}  // namespace

float DragInfo::GetOverallRotation(glm::vec2 point) const { return SignedAngle(StartPosition - point, CurrentPosition - point); }

float DragInfo::GetDeltaRotation(glm::vec2 point) const { return SignedAngle(PreviousPosition - point, CurrentPosition - point); }

std::string DragInfo::ToString() const {
    return Format("(DragInfo) start position: {0}, ", Text(StartPosition)) +
           Format("previous position: {0}, ", Text(PreviousPosition)) +
           Format("current position: {0}, ", Text(CurrentPosition)) + Format("delta: {0}, ", Text(Delta)) +
           Format("overall delta: {0}", Text(OverallDelta()));
}

}  // namespace gb::input
