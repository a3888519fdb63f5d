#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Error.h"
#include "engine/path/BezierPath.h"

namespace gb::engine::path {
namespace {

constexpr float kPi = 3.14159265f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Handles a third of the way along the chord: the curve is the straight line, at even speed.
BezierPath StraightLineAlongX() {
    return BezierPath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
}

// The usual four-segment bezier circle of radius 1 in the ground plane.
BezierPath UnitCircle() {
    const float k = 0.5522847f;
    return BezierPath({{1, 0, 0},
                       {1, 0, k},
                       {k, 0, 1},  //
                       {0, 0, 1},
                       {-k, 0, 1},
                       {-1, 0, k},  //
                       {-1, 0, 0},
                       {-1, 0, -k},
                       {-k, 0, -1},  //
                       {0, 0, -1},
                       {k, 0, -1},
                       {1, 0, -k}},
                      true);
}

TEST(BezierPathTest, MeasuresAndSamplesByDistanceAlongTheCurve) {
    BezierPath line = StraightLineAlongX();
    EXPECT_NEAR(line.length(), 3, 1e-4);
    ExpectNear(line.GetPointAtDistance(1.5f), {1.5f, 0, 0});
    ExpectNear(line.GetDirectionAtDistance(1.5f), {1, 0, 0});

    BezierPath circle = UnitCircle();
    EXPECT_EQ(circle.segmentCount(), 4);
    EXPECT_NEAR(circle.length(), 2 * kPi, 2e-3);
    // An eighth of the way round lies halfway between the first two anchors, on the circle.
    glm::vec3 eighth = circle.GetPointAtDistance(circle.length() / 8);
    ExpectNear(eighth, {std::sqrt(0.5f), 0, std::sqrt(0.5f)}, 2e-3f);
    ExpectNear(circle.GetDirectionAtDistance(circle.length() / 8), {-std::sqrt(0.5f), 0, std::sqrt(0.5f)}, 2e-3f);
}

TEST(BezierPathTest, SamplingIsEvenInDistanceWhereTheCurveParameterIsNot) {
    // Both handles bunched near the start: the curve parameter races through the first part.
    BezierPath path({{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(path.length(), 10, 1e-3);
    for (float d : {1.f, 2.5f, 5.f, 7.5f, 9.f}) ExpectNear(path.GetPointAtDistance(d), {d, 0, 0}, 2e-2f);
}

TEST(BezierPathTest, DistancesBeyondTheEndsFollowTheEndInstruction) {
    BezierPath line = StraightLineAlongX();
    struct Case {
        float distance;
        EndOfPathInstruction end;
        float x;
    };
    const Case cases[] = {
        {4, EndOfPathInstruction::Loop, 1},     {4, EndOfPathInstruction::Reverse, 2},
        {4, EndOfPathInstruction::Stop, 3},     {-1, EndOfPathInstruction::Loop, 2},
        {-1, EndOfPathInstruction::Reverse, 1}, {-1, EndOfPathInstruction::Stop, 0},
        {7, EndOfPathInstruction::Loop, 1},     {7, EndOfPathInstruction::Reverse, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.end) + " at " + std::to_string(c.distance));
        EXPECT_NEAR(line.GetPointAtDistance(c.distance, c.end).x, c.x, 1e-3);
    }
    EXPECT_NEAR(line.GetPointAtDistance(std::numeric_limits<float>::quiet_NaN()).x, 0, 1e-6)
        << "a NaN distance stays at the start instead of spreading through the caller's maths";
}

TEST(BezierPathTest, AClosedPathComesBackToItsStart) {
    BezierPath circle = UnitCircle();
    ExpectNear(circle.GetPointAtDistance(circle.length()), {1, 0, 0});
    ExpectNear(circle.GetPointAtDistance(circle.length() + 0.5f), circle.GetPointAtDistance(0.5f));
}

TEST(BezierPathTest, RotationLooksAlongThePathWithItsUpOnTheGroundToTheLeft) {
    BezierPath path({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}});
    glm::quat rotation = path.GetRotationAtDistance(1);
    ExpectNear(rotation * glm::vec3(0, 0, 1), {0, 0, 1});
    ExpectNear(rotation * glm::vec3(0, 1, 0), {-1, 0, 0});
    ExpectNear(path.GetNormalAtDistance(1), {-1, 0, 0});
}

TEST(BezierPathTest, AHandleOnItsAnchorStillGivesADirection) {
    BezierPath path({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}});
    ExpectNear(path.GetDirectionAtDistance(0), {1, 0, 0});
    ExpectNear(path.GetDirectionAtDistance(path.length()), {1, 0, 0});
    BezierPath point({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(point.length(), 0);
    ExpectNear(point.GetPointAtDistance(5), {1, 1, 1});
    ExpectNear(point.GetDirectionAtDistance(5), {0, 0, 1});
}

TEST(BezierPathTest, RejectsPointsThatMakeNoWholeSegment) {
    struct Case {
        std::size_t count;
        bool closed;
    };
    for (Case c : {Case{0, false}, Case{3, false}, Case{5, false}, Case{2, true}, Case{4, true}}) {
        SCOPED_TRACE(std::to_string(c.count) + (c.closed ? " closed" : " open"));
        EXPECT_THROW(BezierPath(std::vector<glm::vec3>(c.count), c.closed), ArgumentError);
    }
    EXPECT_THROW(BezierPath({{0, 0, 0}, {1, 0, 0}, {std::nanf(""), 0, 0}, {3, 0, 0}}), ArgumentError);
}

}  // namespace
}  // namespace gb::engine::path
