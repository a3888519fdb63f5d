/*
 * Checks the sound switches, the pooled one-shots, muting for ads and the vibrations, with most
 * tests running on a whole headless game. Switches are read both from the running services and
 * from the preferences file, and a second game on the same folder plays the part of a restart.
 * Sounds and pulses are judged by counts: a test notes the view's or the haptic device's count,
 * acts, steps frames and compares.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "game/debug/DebugPanel.h"
#include "game/ads/IAdSoundMuter.h"
#include "game/sound/SoundGame.h"
#include "game/sound/SoundStateJson.h"
#include "game/sound/Vibrations.h"
#include "support/TempDir.h"

namespace gb::sound::testing {
namespace {

using engine::audio::AudioMixer;

// The level is linear in decibels: these cases fit (volume - 1) * 80 with the volume first held to
// 0..1. So 0.25 gives -0.75 * 80 = -60, and 1.5 is treated as 1 and gives 0.
TEST(SoundsVolume, MasterVolumeGivesTheGroupLevelInDecibels) {
    struct Case {
        float volume;
        float decibels;
    };
    const Case cases[] = {{1, 0},
                          {0.5f, -40},
                          {0.25f, -60},
                          {0, -80},
                          // out of range is held to the range
                          {1.5f, 0},
                          {-1, -80}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Sounds::VolumeToDecibels(c.volume), c.decibels) << c.volume;
}

// Holds just the folder and no game, because some tests need two games in a row on it or must fork
// before they make one.
class SoundsTest : public ::testing::Test {
protected:
    test::TempDir data;
};

TEST_F(SoundsTest, FirstRunStoresTheDefaultsAndARestartKeepsThePlayersSwitches) {
    {
        // The inner scope ends this game before the file is read and before the second game starts
        // on the same folder.
        SoundGame game(data.path());
        EXPECT_TRUE(game.sounds().SoundsEnabled());
        EXPECT_TRUE(game.sounds().MusicEnabled());
        EXPECT_TRUE(game.vibrations().Enabled());
        EXPECT_FLOAT_EQ(game.MixerLevel(AudioMixer::kSound), 0) << "master sounds volume 1";
        game.sounds().SetSoundsEnabled(false);
        game.vibrations().SetEnabled(false);
        game.Step();
        EXPECT_FLOAT_EQ(game.MixerLevel(AudioMixer::kSound), Sounds::MinVolume);
    }
    const auto stored = SoundGame::StoredPreferences(data.path());
    EXPECT_EQ(stored.value("local:sound", ""), "False");
    EXPECT_EQ(stored.value("local:music", ""), "True");
    EXPECT_EQ(stored.value("local:vibrations", ""), "False");

    // No setter is called on this game, so its switches and mixer levels have to come from the
    // stored file.
    SoundGame again(data.path());
    EXPECT_FALSE(again.sounds().SoundsEnabled());
    EXPECT_TRUE(again.sounds().MusicEnabled());
    EXPECT_FALSE(again.vibrations().Enabled());
    EXPECT_FLOAT_EQ(again.MixerLevel(AudioMixer::kSound), Sounds::MinVolume) << "applied from the first frame";
    EXPECT_GT(again.MixerLevel(AudioMixer::kMusic), Sounds::MinVolume);
}

// Muting for an ad must work on the mixer alone. If it went through the player's switches, they
// would read as off during the ad and could be saved that way.
TEST_F(SoundsTest, AnAdMutesTheMixerAndLeavesTheSwitchesAsTheyWere) {
    SoundGame game(data.path());
    game.sounds().SetMusicEnabled(false);  // already off before the ad: must stay off after it
    // Kept to check that Unmute brings back the very level from before the ad.
    const float soundLevel = game.MixerLevel(AudioMixer::kSound);
    game.Step();

    game.app().Resolve<ads::IAdSoundMuter>().Mute();
    game.Step(3);
    EXPECT_FLOAT_EQ(game.MixerLevel(AudioMixer::kSound), Sounds::MinVolume);
    EXPECT_FLOAT_EQ(game.MixerLevel(AudioMixer::kMusic), Sounds::MinVolume);
    EXPECT_TRUE(game.sounds().SoundsEnabled()) << "the player's switch is untouched";
    EXPECT_EQ(SoundGame::StoredPreferences(data.path()).value("local:sound", ""), "True");

    // No frame is run between Unmute and the reads, so the levels have to be back at once. Music
    // stays at MinVolume because its own switch was off before the ad.
    game.app().Resolve<ads::IAdSoundMuter>().Unmute();
    EXPECT_FLOAT_EQ(game.MixerLevel(AudioMixer::kSound), soundLevel);
    EXPECT_FLOAT_EQ(game.MixerLevel(AudioMixer::kMusic), Sounds::MinVolume);
    EXPECT_TRUE(game.sounds().SoundsEnabled());
    EXPECT_FALSE(game.sounds().MusicEnabled());
}

TEST_F(SoundsTest, AGameKilledWhileAnAdPlaysKeepsThePlayersSwitches) {
    // A separate process is needed because the game has to die by SIGKILL without taking the test
    // run along. Parent and child use the same folder, and the parent makes its own game only
    // after the child is gone.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child plays until the ad has muted it and the frames after have flushed the
        // preferences, then dies without any clean-up, as a killed game does.
        SoundGame game(data.path());
        game.app().Resolve<ads::IAdSoundMuter>().Mute();
        game.Step(10);
        // SIGKILL cannot be caught, so no destructor runs in the child, not even that of the
        // folder the parent still has to read.
        raise(SIGKILL);
        // Reached only if the signal did not kill the child; it leaves without clean-up, and the
        // exit code then fails the WIFSIGNALED check in the parent.
        _exit(3);
    }
    int status = 0;
    // Blocks until the child has ended, so the file is not read while it may still be written.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child died some other way";

    const auto stored = SoundGame::StoredPreferences(data.path());
    EXPECT_EQ(stored.value("local:sound", ""), "True");
    EXPECT_EQ(stored.value("local:music", ""), "True");
    SoundGame restarted(data.path());
    EXPECT_TRUE(restarted.sounds().SoundsEnabled());
    EXPECT_GT(restarted.MixerLevel(AudioMixer::kSound), Sounds::MinVolume) << "the next start is not silent";
}

TEST_F(SoundsTest, OneShotsGoBackToTheirPoolWhenTheyEnd) {
    SoundGame game(data.path());
    auto clip = engine::audio::AudioClip::Load("Audio/Tap");
    ASSERT_TRUE(clip);
    const int playedBefore = game.view().Played();
    // Idle and busy ones together give the number of one-shots in existence. It must be the same
    // at the end, so the three played at once have to come out of the pool as well.
    const int idle = game.view().Pooled() + game.view().Playing();
    // The last two arguments are the delay and the duration; -1 leaves the one-shot to last as
    // long as its clip.
    for (int i = 0; i < 3; ++i) game.sounds().PlaySound(clip, 1, 1, 0, -1);
    EXPECT_EQ(game.view().Playing(), 3);
    EXPECT_EQ(game.view().Played(), playedBefore + 3);

    // Rounded up to whole frames with two to spare: a clip of 0.11 seconds makes 6.6 frames, so 7,
    // and 9 are run.
    game.Step(static_cast<int>(std::ceil(clip->length() * 60)) + 2);
    EXPECT_EQ(game.view().Playing(), 0) << "every one-shot handed itself back";
    game.sounds().PlaySound(clip, 1, 1, 0, -1);
    EXPECT_EQ(game.view().Pooled() + game.view().Playing(), idle) << "a finished one-shot is reused, not remade";

    // A delay and a shorter duration: the one-shot waits, then lasts only as long as asked.
    game.Step(static_cast<int>(std::ceil(clip->length() * 60)) + 2);
    // Due to start at 0.5 seconds and end at 0.51. The first check falls at 0.4, where a waiting
    // one-shot already counts as playing, and the second at 0.6.
    game.sounds().PlaySound(clip, 1, 1, 0.5f, 0.01f);
    game.StepSeconds(0.4f);
    EXPECT_EQ(game.view().Playing(), 1) << "still waiting out its delay";
    game.StepSeconds(0.2f);
    EXPECT_EQ(game.view().Playing(), 0);
}

TEST_F(SoundsTest, ASwitchedOffGroupPlaysNothing) {
    SoundGame game(data.path());
    auto clip = engine::audio::AudioClip::Load("Audio/Hit");
    game.sounds().SetSoundsEnabled(false);
    const int played = game.view().Played();
    game.sounds().PlaySound(clip, 1, 1, 0, -1);
    // The game's own hit sound takes another way in and has to obey the same switch.
    game.gameSounds().Hit(combat::DamageType::Normal, true);
    EXPECT_EQ(game.view().Played(), played) << "no one-shot was made";
    EXPECT_EQ(game.view().Playing(), 0);
    // A null clip is tried with the switch off and then on; only the second call shows that the
    // missing clip alone is enough to keep it silent.
    game.sounds().PlaySound(nullptr, 1, 1, 0, -1);
    game.sounds().SetSoundsEnabled(true);
    game.sounds().PlaySound(nullptr, 1, 1, 0, -1);
    EXPECT_EQ(game.view().Played(), played) << "no clip, no sound";
    EXPECT_EQ(SoundStateJson(game.app())["sound"], true);
}

TEST_F(SoundsTest, VibrationsWithoutAMotorAreRecordedAndObeyTheSwitch) {
    SoundGame game(data.path());
    auto& device = game.haptics();
    const std::size_t before = device.played().size();
    game.vibrations().Impact(HapticType::HeavyImpact);
    game.Step();
    ASSERT_EQ(device.played().size(), before + 1);
    EXPECT_GT(device.played().back().lowFrequency, 0.5f) << "a heavy impact drives the big motor";

    // A pattern plays step after step on the unscaled clock.
    game.vibrations().Impact(HapticType::Success);
    game.StepSeconds(0.5f);
    // One pulse from the heavy impact, then one for each pulse of the preset, all within the half
    // second just run.
    EXPECT_EQ(device.played().size(), before + 1 + Vibrations::PresetPulses(HapticType::Success).size());

    AdvancedVibration rumble;
    // The first list holds the step lengths in milliseconds, so 100 arrives as 0.1 seconds; the
    // second holds the low-frequency amplitudes and the third the high ones. The third is one
    // entry short, so the second step gets a high frequency of 0.
    rumble.rumbleWaveform = {{100, 50}, {0.2f, 0.9f}, {0.8f}};
    game.vibrations().Impact(rumble);
    game.StepSeconds(0.5f);
    // Guards the size() - 2 below, which would wrap round on a shorter list. The two newest
    // entries are the waveform's two steps.
    ASSERT_GE(device.played().size(), 2u);
    const auto& first = device.played()[device.played().size() - 2];
    const auto& second = device.played().back();
    EXPECT_FLOAT_EQ(first.seconds, 0.1f);
    EXPECT_FLOAT_EQ(first.highFrequency, 0.8f);
    EXPECT_FLOAT_EQ(second.lowFrequency, 0.9f);
    EXPECT_FLOAT_EQ(second.highFrequency, 0) << "a step without its amplitude is still";

    const std::size_t played = device.played().size();
    // With the switch off, neither the preset nor the overload taking plain numbers may reach the
    // device.
    game.vibrations().SetEnabled(false);
    game.vibrations().Impact(HapticType::HeavyImpact);
    game.vibrations().Impact(0.5f, 0.5f, 1.f);
    game.Step(5);
    EXPECT_EQ(device.played().size(), played);
}

TEST_F(SoundsTest, TheDebugPanelTestsEveryPresetVibration) {
    SoundGame game(data.path());
    auto& panel = game.app().Resolve<debug::DebugPanel>();
    const std::size_t before = game.haptics().played().size();
    for (const char* preset : {"Vibrate Selection", "Vibrate LightImpact", "Vibrate HeavyImpact", "Vibrate SoftImpact"})
        EXPECT_TRUE(panel.Invoke(preset)) << preset;
    game.Step();
    // Only growth is checked, since after a single frame a preset made of several pulses need not
    // have played them all.
    EXPECT_GT(game.haptics().played().size(), before);
    EXPECT_FALSE(panel.Has("Vibrate None"));
}

}  // namespace
}  // namespace gb::sound::testing
