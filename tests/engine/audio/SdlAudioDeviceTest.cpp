/*
 * Plays clips through SDL_mixer and follows them by voice id, the handle for changing gain and for
 * stopping. SetUp chooses the dummy driver before it opens the device, and skips the test if even
 * that fails. Besides counting voices, the tests watch the device's cache of clip copies resampled
 * for each pitch. The last one installs a device in an engine and reads the pause state from
 * SDL_mixer directly.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SdlAudioDevice.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::audio {
namespace {

// SDL_mixer on SDL's dummy audio driver: real mixing, no speakers needed.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver is read when audio is opened, so this must come first; the 1 replaces a value
        // already set in the environment.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        device = SdlAudioDevice::Open(error);
        if (!device) GTEST_SKIP() << "SDL_mixer cannot open even the dummy driver: " << error;
        ClipSynth synth;
        SynthTone tone;
        // The dummy driver really plays through its clips, so five seconds keep a voice from
        // ending by itself while a test counts.
        tone.duration = 5;
        synth.tones = {tone};
        clip = synth.Render("Long");
    }

    std::unique_ptr<SdlAudioDevice> device;
    std::shared_ptr<const AudioClip> clip;
};

TEST_F(SdlAudioDeviceTest, VoicesSoundOnChannelsUntilStopped) {
    auto a = device->Start(clip, 1, 1, false);
    auto b = device->Start(clip, 0.5f, 1, true);
    EXPECT_NE(a, b);
    EXPECT_EQ(device->activeVoices(), 2);
    device->SetGain(b, 0.1f);
    device->Stop(a);
    EXPECT_EQ(device->activeVoices(), 1);
    device->Stop(a);  // again: nothing
    device->Stop(9999);
    EXPECT_EQ(device->activeVoices(), 1);
    device->Stop(b);
    EXPECT_EQ(device->activeVoices(), 0);
    EXPECT_NE(device->Describe().find("SDL_mixer"), std::string::npos);
}

TEST_F(SdlAudioDeviceTest, MoreVoicesThanChannelsStaySilentInsteadOfCuttingOthers) {
    std::vector<AudioDevice::VoiceId> voices;
    // Start gives an id even when every channel is taken, so the last four ids stand for silent
    // voices and the first one for a voice that sounds.
    for (int i = 0; i < SdlAudioDevice::kChannels + 4; ++i) voices.push_back(device->Start(clip, 1, 1, false));
    EXPECT_EQ(device->activeVoices(), SdlAudioDevice::kChannels);
    device->Stop(voices.back());  // a silent voice: stopping it stops nothing else
    EXPECT_EQ(device->activeVoices(), SdlAudioDevice::kChannels);
    device->Stop(voices.front());
    EXPECT_EQ(device->activeVoices(), SdlAudioDevice::kChannels - 1);
}

TEST_F(SdlAudioDeviceTest, EachPitchIsResampledOnceAndDroppedWithItsClip) {
    device->Stop(device->Start(clip, 1, 1.5f, false));
    device->Stop(device->Start(clip, 1, 1.5f, false));
    // 1.502 differs from 1.5 by about 0.13%, close enough to share its copy.
    device->Stop(device->Start(clip, 1, 1.502f, false));  // the same pitch to 1%
    EXPECT_EQ(device->cachedChunks(), 1u);
    device->Stop(device->Start(clip, 1, -0.5f, false));
    EXPECT_EQ(device->cachedChunks(), 2u);
    device->Start(clip, 1, 0, false);  // silence needs no copy
    EXPECT_EQ(device->cachedChunks(), 2u);

    // This adds a third copy, at pitch 2. Once the clip is released and another one started, the
    // idle copies at 1.5 and -0.5 are gone. The one still playing and the new clip's own remain,
    // which makes two.
    auto playing = device->Start(clip, 1, 2, false);
    clip.reset();
    ClipSynth synth;
    synth.tones = {SynthTone{}};
    auto other = synth.Render("Short");
    device->Start(other, 1, 1, false);
    EXPECT_EQ(device->cachedChunks(), 2u) << "the gone clip's idle copies go, the playing one stays";
    device->Stop(playing);
}

TEST_F(SdlAudioDeviceTest, TheInstalledDeviceFallsSilentWhileTheApplicationIsPaused) {
    device.reset();  // one sound card at a time: the engine opens its own
    test::HeadlessEngine host;
    AudioDevice& installed = AudioDevice::Install(*host.engine, true);
    ASSERT_NE(installed.Describe().find("dummy"), std::string::npos) << installed.Describe();
    // A voice has to be active, because Mix_Paused(-1) returns the number of paused channels and
    // would stay 0 with nothing to pause.
    installed.Start(clip, 1, 1, true);
    EXPECT_EQ(Mix_Paused(-1), 0);
    host.engine->NotifyPause(true);
    EXPECT_GT(Mix_Paused(-1), 0);
    host.engine->NotifyPause(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

}  // namespace
}  // namespace gb::engine::audio
