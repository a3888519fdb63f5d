/*
 * Answers questions about a chain of cubic curves by distance travelled. The constructor checks
 * the points and walks the curve once, adding up short chords into a table of running lengths. A
 * query folds its distance into the path's length, finds it in that table to get a parameter, and
 * evaluates the curve or its derivative there. Normal and rotation are built from the direction,
 * so the fallbacks for degenerate curves in DirectionAt serve them as well.
 */
#include "engine/path/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Error.h"

namespace gb::engine::path {

namespace {

// Enough for the arc-length error of a tight arena curve to stay far below a bullet's step.
constexpr int kSamplesPerSegment = 64;

glm::vec3 Cubic(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

glm::vec3 CubicDerivative(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, float t) {
    float u = 1 - t;
    return 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (d - c);
}

// Seven points make an open path of (7 - 1) / 3 = 2 segments; six make a closed one of 6 / 3 = 2.
int SegmentsFor(std::size_t count, bool closed) {
    if (closed) {
        if (count < 3 || count % 3 != 0)
            throw ArgumentError("A closed bezier path needs 3 points per segment, got " + std::to_string(count));
        return static_cast<int>(count / 3);
    }
    if (count < 4 || (count - 1) % 3 != 0)
        throw ArgumentError("An open bezier path needs 3 points per segment plus one, got " + std::to_string(count));
    return static_cast<int>((count - 1) / 3);
}

}  // namespace

// The count is taken from `points_`, because the argument has been moved from by then. This needs
// `points_` to stay declared before `segmentCount_`, as members are initialized in declaration
// order.
BezierPath::BezierPath(std::vector<glm::vec3> points, bool closed)
    : points_(std::move(points)), closed_(closed), segmentCount_(SegmentsFor(points_.size(), closed)) {
    // A NaN or infinity would spread through the running lengths and break the sorted order the
    // distance lookup relies on.
    for (const auto& p : points_)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            throw ArgumentError("A bezier path point is not a finite number");

    const int samples = segmentCount_ * kSamplesPerSegment;
    sampleDistances_.reserve(static_cast<std::size_t>(samples) + 1);
    sampleDistances_.push_back(0);
    glm::vec3 previous = points_.front();
    // Sample 96 lies at parameter 96 / 64 = 1.5, the middle of the second segment's parameter
    // range. The last sample falls on the path's end, so the table closes with the full length.
    for (int i = 1; i <= samples; ++i) {
        glm::vec3 point = PointAt(static_cast<float>(i) / kSamplesPerSegment);
        length_ += glm::length(point - previous);
        sampleDistances_.push_back(length_);
        previous = point;
    }
}

const glm::vec3& BezierPath::ControlPoint(int segment, int index) const {
    // With six points in a closed path, index 3 of segment 1 is point 6, which wraps to 0. Open
    // paths stay below the size, so the remainder changes nothing there.
    std::size_t i = static_cast<std::size_t>(segment * 3 + index);
    return points_[i % points_.size()];  // the closing segment ends on the first anchor
}

glm::vec3 BezierPath::PointOnSegment(int segment, float t) const {
    segment = std::clamp(segment, 0, segmentCount_ - 1);
    return Cubic(ControlPoint(segment, 0), ControlPoint(segment, 1), ControlPoint(segment, 2), ControlPoint(segment, 3),
                 std::clamp(t, 0.f, 1.f));
}

glm::vec3 BezierPath::PointAt(float parameter) const {
    // The path's end has no segment of its own: with two segments, parameter 2 becomes segment 1
    // at t = 1.
    int segment = std::min(static_cast<int>(parameter), segmentCount_ - 1);
    return PointOnSegment(segment, parameter - static_cast<float>(segment));
}

glm::vec3 BezierPath::DirectionAt(float parameter) const {
    int segment = std::min(static_cast<int>(parameter), segmentCount_ - 1);
    float t = parameter - static_cast<float>(segment);
    glm::vec3 d = CubicDerivative(ControlPoint(segment, 0), ControlPoint(segment, 1), ControlPoint(segment, 2),
                                  ControlPoint(segment, 3), t);
    // A handle lying on its anchor has no derivative there; the nearby chord still points the way.
    if (glm::dot(d, d) < 1e-12f) {
        // The chord reaches one sample to either side and is cut off at the path's ends, where it
        // becomes one-sided.
        float step = 1.f / kSamplesPerSegment;
        float total = static_cast<float>(segmentCount_);
        d = PointAt(std::min(parameter + step, total)) - PointAt(std::max(parameter - step, 0.f));
    }
    // When the neighbouring points coincide too, a fixed unit vector keeps normalize from dividing
    // by zero.
    if (glm::dot(d, d) < 1e-12f) return {0, 0, 1};
    return glm::normalize(d);
}

float BezierPath::WrapDistance(float distance, EndOfPathInstruction end) const {
    // A path with all its points in one place has length 0, and fmod by zero would give NaN.
    if (length_ <= 0 || !std::isfinite(distance)) return 0;
    switch (end) {
        case EndOfPathInstruction::Loop: {
            // fmod keeps the sign of the distance: on a path of length 10, -3 stays -3 and is then
            // lifted to 7.
            float wrapped = std::fmod(distance, length_);
            return wrapped < 0 ? wrapped + length_ : wrapped;
        }
        case EndOfPathInstruction::Reverse: {
            // A full cycle is there and back. With length 10, distance 13 lies on the way back at
            // 20 - 13 = 7, and -3 is treated like 3.
            float cycle = std::fmod(std::abs(distance), 2 * length_);
            return cycle <= length_ ? cycle : 2 * length_ - cycle;
        }
        case EndOfPathInstruction::Stop:
            break;
    }
    return std::clamp(distance, 0.f, length_);
}

float BezierPath::ParameterAtDistance(float distance, EndOfPathInstruction end) const {
    float d = WrapDistance(distance, end);
    // Finds the first sample beyond `d`, so `d` lies on the chord that ends there; at the full
    // length there is none.
    auto upper = std::upper_bound(sampleDistances_.begin(), sampleDistances_.end(), d);
    if (upper == sampleDistances_.end()) return static_cast<float>(segmentCount_);
    std::size_t i = static_cast<std::size_t>(upper - sampleDistances_.begin());  // >= 1: the first sample is 0
    float from = sampleDistances_[i - 1];
    float span = sampleDistances_[i] - from;
    float within = span > 0 ? (d - from) / span : 0;
    // Halfway along the chord from sample 32 to 33 gives 32.5 / 64, about 0.508.
    return (static_cast<float>(i - 1) + within) / kSamplesPerSegment;
}

glm::vec3 BezierPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    return PointAt(ParameterAtDistance(distance, end));
}

glm::vec3 BezierPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    return DirectionAt(ParameterAtDistance(distance, end));
}

glm::vec3 BezierPath::GetNormalAtDistance(float distance, EndOfPathInstruction end) const {
    glm::vec3 direction = GetDirectionAtDistance(distance, end);
    // Travel along (0, 0, 1) gives the normal (-1, 0, 0). A vertical direction makes this product
    // nearly zero, hence the second reference axis.
    glm::vec3 normal = glm::cross(direction, glm::vec3(0, 1, 0));
    if (glm::dot(normal, normal) < 1e-8f) normal = glm::cross(direction, glm::vec3(0, 0, 1));
    return glm::normalize(normal);
}

glm::quat BezierPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    glm::vec3 forward = GetDirectionAtDistance(distance, end);
    glm::vec3 up = GetNormalAtDistance(distance, end);
    // Both inputs are unit length and perpendicular, so the three columns form a pure rotation.
    glm::vec3 right = glm::cross(up, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, up, forward)));
}

}  // namespace gb::engine::path
