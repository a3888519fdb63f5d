/*
 * Checks the conversion from decibels to gain and the mixer's named volume groups, which keep a
 * level in decibels and report it as a gain. Levels are clamped when set, and an unknown group is
 * refused without an exception.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace gb::engine::audio {
namespace {

TEST(AudioMixer, DecibelsBecomeGains) {
    struct Case {
        float decibels;
        float gain;
    };
    // Each 20 dB is a factor of ten, so -40 gives 0.01. The scale has ends: -80 and below count as
    // silence, and 60 gives no more than 20 does.
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-40, 0.01f}, Case{-80, 0}, Case{-120, 0},
                   Case{20, 10}, Case{60, 10}}) {
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-4) << c.decibels << " dB";
    }
}

TEST(AudioMixer, HasTheMusicAndSoundGroupsAndRefusesOthers) {
    AudioMixer mixer;
    EXPECT_EQ(mixer.GetFloat("music"), 0.f);
    EXPECT_EQ(mixer.GetFloat("sound"), 0.f);
    EXPECT_FLOAT_EQ(mixer.Gain("sound"), 1);

    EXPECT_TRUE(mixer.SetFloat("sound", -40));
    EXPECT_FLOAT_EQ(*mixer.GetFloat("sound"), -40);
    EXPECT_NEAR(mixer.Gain("sound"), 0.01f, 1e-6);
    EXPECT_FLOAT_EQ(mixer.Gain("music"), 1) << "groups are independent";

    EXPECT_TRUE(mixer.SetFloat("music", -200));
    EXPECT_FLOAT_EQ(*mixer.GetFloat("music"), -80) << "kept within range";
    EXPECT_FALSE(mixer.SetFloat("music", std::nanf(""))) << "NaN is refused...";
    EXPECT_FLOAT_EQ(*mixer.GetFloat("music"), -80) << "... and the level stays";

    EXPECT_FALSE(mixer.SetFloat("voice", 0));
    // The level is an optional, so an unknown group gives an empty one, while its gain is plain 0.
    EXPECT_FALSE(mixer.GetFloat("voice"));
    EXPECT_FLOAT_EQ(mixer.Gain("voice"), 0);
}

}  // namespace
}  // namespace gb::engine::audio
