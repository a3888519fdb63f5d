#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "engine/path/BezierPath.h"
#include "engine/scene/Behaviour.h"

namespace gb::engine::path {

// A bezier path placed in the scene: its points are written relative to this object and
// follow it as it moves and turns, so a path hung on a car stays with the car. Distances
// are measured along the points as written; the object's scale does not stretch them.
class PathCreator : public scene::Behaviour {
public:
    std::vector<glm::vec3> points;
    bool closed = false;

    template <class V>
    static void Reflect(V& v) {
        v("points", &PathCreator::points);
        v("closed", &PathCreator::closed);
    }

    // Replaces the path's points (relative to this object).
    void SetPoints(std::vector<glm::vec3> newPoints, bool isClosed);
    // The path in this object's space; throws ArgumentError when its points make no path.
    const BezierPath& path() const;
    float length() const { return path().length(); }

    glm::vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::vec3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::quat GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

private:
    mutable std::optional<BezierPath> path_;  // built on first use from the fields
};

}  // namespace gb::engine::path
