/*
 * Steps a headless engine frame by frame and compares two views of a sound: whether its source
 * says it is playing, and how many voices the device has active. The two differ while a delayed
 * sound waits, since it then counts as playing but holds no voice. The fixture renders one
 * half-second clip that nearly all the tests share, so expected times can be counted in frames of
 * 1/60 s. Stopping, hiding or destroying a source must also give its voice back.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/scene/World.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::audio {
namespace {

// Headless sources on the null device: the timeline is what is tested.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        ClipSynth synth;
        SynthTone tone;
        tone.duration = 0.5f;  // 30 frames
        synth.tones = {tone};
        clip = synth.Render("Half");
    }
    AudioSource& Source() {
        auto& source = host.world().CreateGameObject("Source").AddComponent<AudioSource>();
        source.SetClip(clip);
        return source;
    }
    int Voices() { return AudioDevice::Of(*host.engine).activeVoices(); }

    test::HeadlessEngine host;
    std::shared_ptr<const AudioClip> clip;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthAtItsPitch) {
    struct Case {
        float pitch;
        int framesPlaying;  // frames after Play in which it still plays
    };
    // The clip's 30 frames are divided by the size of the pitch: 15 at pitch 2 and 60 at 0.5,
    // while -1 lasts as long as 1. Each count is one less than that, so the next single step must
    // end the sound.
    for (Case c : {Case{1, 29}, Case{2, 14}, Case{0.5f, 59}, Case{-1, 29}}) {
        AudioSource& source = Source();
        source.pitch = c.pitch;
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        EXPECT_EQ(Voices(), 1);
        host.Step(c.framesPlaying);
        EXPECT_TRUE(source.isPlaying()) << "pitch " << c.pitch;
        host.Step();
        EXPECT_FALSE(source.isPlaying()) << "pitch " << c.pitch;
        EXPECT_EQ(Voices(), 0) << "the voice ended with it";
        // Each case makes its own source, and the old one is removed first so that the voice count
        // concerns only the new one.
        host.world().Destroy(source.gameObject());
        host.Step();
    }
}

TEST_F(AudioSourceTest, DelayedSoundsWaitThenPlay) {
    AudioSource& source = Source();
    source.PlayDelayed(0.25f);
    EXPECT_TRUE(source.isPlaying()) << "waiting counts as playing";
    EXPECT_EQ(Voices(), 0);
    // A delay of 0.25 s is 15 frames, so after 14 the source must still be waiting.
    host.Step(14);
    EXPECT_EQ(Voices(), 0);
    host.Step();
    EXPECT_EQ(Voices(), 1) << "after 15 frames (0.25 s)";
    // The delay doesn't eat into the clip: it gets its full 30 frames from the moment the voice
    // starts.
    host.Step(30);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, SoundIgnoresTheGamesTimeScale) {
    host.clock().SetTimeScale(0);
    AudioSource& source = Source();
    source.Play();
    // One frame more than the clip's length, counted in unscaled time.
    host.Step(31);
    EXPECT_FALSE(source.isPlaying()) << "played out in real time while the game stood still";
}

TEST_F(AudioSourceTest, LoopsUntilStoppedAndStopsWithItsObject) {
    AudioSource& looped = Source();
    looped.loop = true;
    looped.Play();
    host.Step(100);
    EXPECT_TRUE(looped.isPlaying());
    // After 100 frames the clip has gone round more than three times, so the position must wrap
    // and not keep growing.
    EXPECT_LT(looped.time(), clip->length());
    looped.Stop();
    EXPECT_FALSE(looped.isPlaying());
    EXPECT_EQ(Voices(), 0);

    looped.Play();
    looped.gameObject().SetActive(false);
    EXPECT_FALSE(looped.isPlaying());
    EXPECT_EQ(Voices(), 0);
    looped.gameObject().SetActive(true);
    // Play is needed again because hiding the object ended the sound.
    looped.Play();
    host.world().Destroy(looped.gameObject());
    host.Step();
    EXPECT_EQ(Voices(), 0) << "destroyed sources leave no voice behind";
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClip) {
    auto& source = host.world().CreateGameObject("Mute").AddComponent<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    source.clipPath = "Audio/DoesNotExist";
    // Setting the path is a plain assignment; Play is what tries to load the clip and logs the
    // failure.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(host.log.Contains("Audio clip Audio/DoesNotExist wasn't found"));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsEachTimeTheObjectIsShown) {
    auto& object = host.world().CreateGameObject("Music");
    // The object is hidden while the component is set up, so showing it is the first moment at
    // which playOnAwake can act, with the clip and loop flag already in place.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(clip);
    source.playOnAwake = true;
    source.loop = true;
    source.outputGroup = AudioMixer::kMusic;
    object.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.isPlaying()) << "a pooled sound plays again when handed out";
}

}  // namespace
}  // namespace gb::engine::audio
