/*
 * Checks that a noise stage on a virtual camera shakes the main camera within its amplitudes, at
 * the pace its frequency sets, and not at all when disabled. The camera rests at the origin
 * without a target, so whatever offset or turn the brain shows comes from the noise.
 */
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/camera/CameraFixture.h"
#include "engine/camera/VcamNoise.h"

namespace gb::engine::camera::testing {
namespace {

class VcamNoiseTest : public CameraTest {
protected:
    VcamNoiseTest() {
        vcam = &MakeVcam("Shaky", {0, 0, 0});
        noise = &vcam->gameObject().AddComponent<VcamNoise>();
        // Half a unit of movement and 2 degrees of turn per axis, at frequency 3.
        noise->profile = {{0.5f, 0.5f, 0.5f}, {2, 2, 2}, 3};
    }
    // Where the camera is over the next `frames` frames.
    std::vector<glm::vec3> Track(int frames) {
        std::vector<glm::vec3> track;
        for (int i = 0; i < frames; ++i) {
            host.Step();
            track.push_back(CameraPosition());
        }
        return track;
    }

    Vcam* vcam = nullptr;
    VcamNoise* noise = nullptr;
};

TEST_F(VcamNoiseTest, TheAmplitudeGainScalesTheWanderingAndZeroStillsIt) {
    struct Case {
        float gain;
        float bound;
    };
    // The bound is the gain times the position amplitude of 0.5.
    for (Case c : {Case{0, 0}, Case{0.5f, 0.25f}, Case{1, 0.5f}}) {
        noise->amplitudeGain = c.gain;
        float farthest = 0;
        for (const auto& p : Track(240)) farthest = std::max({farthest, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
        EXPECT_LE(farthest, c.bound + 1e-4f) << "gain " << c.gain;
        // An upper bound alone would also pass if the noise did nothing, so a nonzero gain must
        // reach a fifth of its bound.
        if (c.gain > 0) {
            EXPECT_GT(farthest, c.bound * 0.2f) << "gain " << c.gain << " does move the camera";
        }
    }
}

TEST_F(VcamNoiseTest, TheNoiseTurnsTheCameraWithinItsRotationAmplitude) {
    noise->profile.positionAmplitude = glm::vec3(0);
    float largest = 0;
    for (int i = 0; i < 240; ++i) {
        host.Step();
        float degrees = glm::degrees(glm::angle(brain->transform().rotation()));
        largest = std::max(largest, degrees);
        EXPECT_NEAR(glm::length(CameraPosition()), 0, 1e-5f);
    }
    EXPECT_GT(largest, 0.2f);
    // The three axes share one combined angle, limited by the length of (2, 2, 2), about 3.46
    // degrees.
    EXPECT_LE(largest, std::sqrt(3.f) * 2 + 1e-3f);
}

// Twice the frequency gain runs through the same pattern twice as fast, and a frequency gain of 0
// freezes the camera where the noise had taken it.
TEST_F(VcamNoiseTest, TheFrequencyGainSetsThePace) {
    noise->frequencyGain = 1;
    auto slow = Track(120);
    noise->frequencyGain = 2;
    float phase = noise->phase();
    host.Step();
    // The phase grows by gain * frequency * frame length, here 2 * 3 / 60 = 0.1.
    EXPECT_NEAR(noise->phase() - phase, 2 * 3 / 60.f, 1e-5f);

    // Same pattern: a fresh camera at gain 2 reaches in 30 frames where gain 1 got in 60.
    auto& other = MakeVcam("Fast", {0, 0, 0});
    // Outranks Shaky, so the main camera now shows the new one; the zero blend below keeps Shaky's
    // pose out of the track.
    other.priority = 100;
    auto& fast = other.gameObject().AddComponent<VcamNoise>();
    fast.profile = noise->profile;
    fast.frequencyGain = 2;
    brain->defaultBlend.duration = 0;
    auto quick = Track(60);
    // Index 29 is the 30th frame and index 59 the 60th: 30 * 0.1 and 60 * 0.05 both give phase 3.
    EXPECT_NEAR(glm::distance(quick[29], slow[59]), 0, 1e-4f);

    fast.frequencyGain = 0;
    auto frozen = Track(10);
    EXPECT_NEAR(glm::distance(frozen.front(), frozen.back()), 0, 1e-6f);
    EXPECT_GT(glm::length(frozen.back()), 0) << "held where it was, not snapped back";
}

TEST_F(VcamNoiseTest, ADisabledNoiseStageDoesNothing) {
    noise->SetEnabled(false);
    for (const auto& p : Track(60)) EXPECT_NEAR(glm::length(p), 0, 1e-6f);
}

}  // namespace
}  // namespace gb::engine::camera::testing
