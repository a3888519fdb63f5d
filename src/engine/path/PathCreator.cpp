/*
 * Keeps a curve in the object's own space and carries its answers through the object's transform:
 * points are turned, then shifted, while directions and rotations are only turned. The curve is
 * built once and kept, so later changes go through SetPoints.
 */
#include "engine/path/PathCreator.h"

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"

namespace gb::engine::path {

void PathCreator::SetPoints(std::vector<glm::vec3> newPoints, bool isClosed) {
    path_.emplace(newPoints, isClosed);  // validates before anything changes
    points = std::move(newPoints);
    closed = isClosed;
}

const BezierPath& PathCreator::path() const {
    if (!path_) {
        try {
            path_.emplace(points, closed);
        } catch (const ArgumentError& e) {
            // Adds the object's name to the message; `path_` stays empty, so the next call tries
            // again.
            throw ArgumentError("The path of " + gameObject().name() + " is invalid: " + e.what());
        }
    }
    return *path_;
}

glm::vec3 PathCreator::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    return transform().position() + transform().rotation() * path().GetPointAtDistance(distance, end);
}

glm::vec3 PathCreator::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    return transform().rotation() * path().GetDirectionAtDistance(distance, end);
}

glm::quat PathCreator::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    return transform().rotation() * path().GetRotationAtDistance(distance, end);
}

}  // namespace gb::engine::path
