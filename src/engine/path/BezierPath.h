#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/path/EndOfPathInstruction.h"

namespace gb::engine::path {

// A chain of cubic bezier segments, sampled by distance along the curve.
//
// Points are given as anchor, handle, handle, anchor, handle, handle, anchor, ...: an open
// path of n segments has 3n + 1 points. A closed path has 3n points; its last segment runs
// from the last anchor through the last two handles back to the first anchor.
//
// Rotations look along the direction of travel with their up axis on the path's normal.
// The normal lies in the ground plane, to the left of the direction of travel, as for paths
// drawn flat on the ground; a path running straight up or down takes the world forward axis
// as its reference instead.
class BezierPath {
public:
    // Throws ArgumentError for a point count that makes no whole segment, or non-finite points.
    explicit BezierPath(std::vector<glm::vec3> points, bool closed = false);

    const std::vector<glm::vec3>& points() const { return points_; }
    bool closed() const { return closed_; }
    int segmentCount() const { return segmentCount_; }
    float length() const { return length_; }

    glm::vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // The unit direction of travel.
    glm::vec3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::vec3 GetNormalAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::quat GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    // The point of one segment at its curve parameter t in [0, 1].
    glm::vec3 PointOnSegment(int segment, float t) const;

private:
    // A position along the whole chain: the segment index plus t within it.
    float ParameterAtDistance(float distance, EndOfPathInstruction end) const;
    float WrapDistance(float distance, EndOfPathInstruction end) const;
    glm::vec3 PointAt(float parameter) const;
    glm::vec3 DirectionAt(float parameter) const;
    const glm::vec3& ControlPoint(int segment, int index) const;

    std::vector<glm::vec3> points_;
    bool closed_;
    int segmentCount_;
    // Arc length from the start at evenly spaced parameters, kSamplesPerSegment per segment.
    std::vector<float> sampleDistances_;
    float length_ = 0;
};

}  // namespace gb::engine::path
