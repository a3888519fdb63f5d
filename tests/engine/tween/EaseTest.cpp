/*
 * Evaluates the easing curves at their ends, at known points and at mirrored points, and looks
 * them up by name. Expected values come from the closed formulas, so a changed constant or a
 * swapped In and Out shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Eases.h"

namespace gb::engine::tween {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum's own table, so a curve added there is checked too.
    for (const auto& [ease, name] : GbEnumTable(Ease{})) {
        SCOPED_TRACE(std::string(name));
        // The ends must be exact: the plain exponential 2^(10(t-1)) would give about 0.001 at 0.
        EXPECT_FLOAT_EQ(Eases::Evaluate(ease, 0), 0);
        EXPECT_FLOAT_EQ(Eases::Evaluate(ease, 1), 1);
        // Progress outside 0..1 is held at the ends rather than extrapolated.
        EXPECT_FLOAT_EQ(Eases::Evaluate(ease, -0.5f), 0);
        EXPECT_FLOAT_EQ(Eases::Evaluate(ease, 2), 1);
        // NaN fails both range comparisons, so it needs its own answer, which is the start.
        EXPECT_FLOAT_EQ(Eases::Evaluate(ease, std::nanf("")), 0);
    }
}

TEST(EaseTest, MidpointsFollowTheClassicCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuart at 0.75 is 1 - 8 * 0.25^4 = 0.96875, and InExpo at 0.5 is 2^-5 = 0.03125.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots past the end before settling
        {Ease::InBack, 0.5f, -0.0876975f},  // pulls back before leaving
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumToString(c.ease) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Eases::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, SymmetricInOutCurvesPassThroughTheMiddle) {
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce, Ease::InOutElastic}) {
        SCOPED_TRACE(EnumToString(ease));
        EXPECT_NEAR(Eases::Evaluate(ease, 0.5f), 0.5f, 1e-5f);
        // The halves mirror each other: InOutQuad gives 0.18 at 0.3 and 0.82 at 0.7.
        EXPECT_NEAR(Eases::Evaluate(ease, 0.3f) + Eases::Evaluate(ease, 0.7f), 1, 1e-5f);
    }
}

TEST(EaseTest, CurvesAreFoundByNameWithoutRegardToCase) {
    EXPECT_EQ(Eases::FromName("OutBack"), Ease::OutBack);
    EXPECT_EQ(Eases::FromName("inoutsine"), Ease::InOutSine);
    EXPECT_EQ(Eases::FromName("Linear"), Ease::Linear);
    // The whole name has to match; a known name as a prefix is not enough.
    EXPECT_EQ(Eases::FromName("OutBackwards"), std::nullopt);
    EXPECT_EQ(Eases::FromName(""), std::nullopt);
}

}  // namespace
}  // namespace gb::engine::tween
