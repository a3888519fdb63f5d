/*
 * Plays a mixer of three clips on an animated body and checks that its pose is a linear blend of
 * the two clips whose thresholds surround the parameter, held at the end clips outside their
 * range. The fixture writes the clip assets, then loads them into the mixer. The tests set the
 * parameter, step frames and read back the body's local position and roll, or ask the mixer for
 * its weights without playing it.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimFixture.h"
#include "engine/anim/LinearMixer.h"

namespace gb::engine::anim::testing {
namespace {

// Three looping poses of Body: leaning left (x −1, rolled +30°), straight (x 0) and right (x 1, −30°).
class LinearMixerTest : public AnimTest {
protected:
    LinearMixerTest() {
        Pose("Left", -1, 30);
        Pose("Straight", 0, 0);
        Pose("Right", 1, -30);
        // Listed out of order: the mixer goes by threshold.
        mixer.clips = {{Load("Right"), 1}, {Load("Left"), 0}, {Load("Straight"), 0.5f}};
    }
    // Each track has a single key at time 0, so the pose is the same throughout the loop and a
    // result depends on the weights alone, not on the playback time.
    void Pose(const std::string& name, float x, float roll) {
        Asset("Animations/" + name + ".json",
              "{\"length\": 0.5, \"loop\": true, \"tracks\": ["
              "{\"target\": \"Body\", \"property\": \"position\", \"keys\": [{\"time\": 0, \"value\": [" +
                  std::to_string(x) +
                  ", 0, 0]}]}, {\"target\": \"Body\", \"property\": \"rotation\", \"keys\": "
                  "[{\"time\": 0, \"value\": [0, 0, " +
                  std::to_string(roll) + "]}]}]}");
    }
    static ClipRef Load(const std::string& name) { return {AnimationClip::Load("Animations/" + name), nullptr}; }
    float Roll() { return glm::degrees(glm::roll(body.transform().localRotation())); }

    LinearMixer mixer;
};

struct BlendCase {
    const char* name;
    float parameter;
    float x;
    float roll;
};

class MixerBlendTest : public LinearMixerTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(MixerBlendTest, TheParameterBlendsTheTwoNeighbouringClips) {
    ASSERT_TRUE(player.layer().Play(mixer));
    // Set after Play on purpose: the layer has to read the parameter from the live mixer, not from
    // its state when playback began.
    mixer.parameter = GetParam().parameter;
    Frames(2);
    EXPECT_NEAR(body.transform().localPosition().x, GetParam().x, 1e-4f);
    EXPECT_NEAR(Roll(), GetParam().roll, 0.05f);
}

// At 0.9 the parameter is 0.4 past Straight on a stretch of 0.5, so Right weighs 0.8 and Straight
// 0.2: x is 0.8 and roll is −24. The last two cases lie outside 0 to 1 and get the nearest end
// clip unblended.
INSTANTIATE_TEST_SUITE_P(Parameters, MixerBlendTest,
                         ::testing::Values(BlendCase{"FullLeft", 0, -1, 30}, BlendCase{"QuarterLeft", 0.25f, -0.5f, 15},
                                           BlendCase{"Straight", 0.5f, 0, 0}, BlendCase{"MostlyRight", 0.9f, 0.8f, -24},
                                           BlendCase{"BelowTheFirst", -2, -1, 30},
                                           BlendCase{"AboveTheLast", 7, 1, -30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinearMixerTest, WeightsAlwaysAddUpToOne) {
    // WeightOf takes a position in this list, so listing the clips by threshold makes 0, 1 and 2
    // mean left, straight and right below.
    mixer.clips = {{Load("Left"), 0}, {Load("Straight"), 0.5f}, {Load("Right"), 1}};
    for (float p = -0.5f; p <= 1.5f; p += 0.05f) {
        mixer.parameter = p;
        EXPECT_NEAR(mixer.WeightOf(0) + mixer.WeightOf(1) + mixer.WeightOf(2), 1, 1e-5f) << p;
    }
    mixer.parameter = 0.75f;
    EXPECT_FLOAT_EQ(mixer.WeightOf(1), 0.5f);
    EXPECT_FLOAT_EQ(mixer.WeightOf(2), 0.5f);
    EXPECT_FLOAT_EQ(mixer.WeightOf(0), 0);
}

TEST_F(LinearMixerTest, TheBlendFollowsTheParameterFrameByFrameAndAskingAgainKeepsItPlaying) {
    AnimationLayer& layer = player.layer();
    ASSERT_TRUE(layer.Play(mixer));
    mixer.parameter = 0;
    Frames();
    EXPECT_NEAR(body.transform().localPosition().x, -1, 1e-4f);
    Frames(30);
    const float time = layer.Time();
    // Asking for the mixer that is already playing returns false and leaves its time alone, so a
    // caller may ask again without restarting the loop.
    EXPECT_FALSE(layer.Play(mixer));
    EXPECT_FLOAT_EQ(layer.Time(), time);
    // Going from one end to the other takes effect within a single step, with no smoothing of the
    // parameter.
    mixer.parameter = 1;
    Frames();
    EXPECT_NEAR(body.transform().localPosition().x, 1, 1e-4f);
    EXPECT_EQ(layer.CurrentName(), "Mixer");
    EXPECT_TRUE(layer.IsPlaying());
}

}  // namespace
}  // namespace gb::engine::anim::testing
