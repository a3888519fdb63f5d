/*
 * Loads clips by a path without extension and checks what comes out: samples from WAV files,
 * rendered tones from JSON descriptions, and null with a logged error for files that can't be
 * used. The fixture writes its files into a temporary folder. The clip cache is shared by the
 * whole process, so it is cleared around each test to keep one test's clips from reaching the
 * next. The final test reads the default assets instead.
 */
#include <gtest/gtest.h>

#include "audio/WavFile.h"
#include "engine/audio/AudioClip.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::audio {
namespace {
using testing::Wav;
using testing::WriteFile;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class AudioClipTest : public ::testing::Test {
protected:
    AudioClipTest() { AudioClip::ClearCache(); }
    ~AudioClipTest() override { AudioClip::ClearCache(); }

    // Must come before the host, which is built from this path; members go in reverse order, so
    // the host is gone before the folder is.
    test::TempDir assets;
    test::HeadlessEngine host{assets.path()};
};

TEST_F(AudioClipTest, WavFilesKeepTheirSamplesChannelsAndRate) {
    std::vector<std::int16_t> ramp;
    // The ramp runs from -16000 to 15992, which fits 16 bits, and its distinct values would reveal
    // samples that were lost or moved.
    for (int i = 0; i < 4000; ++i) ramp.push_back(static_cast<std::int16_t>(i * 8 - 16000));
    WriteFile(assets / "Audio/Mono.wav", Wav(ramp, 1, 8000));
    WriteFile(assets / "Audio/Stereo.wav", Wav(ramp, 2, 16000));

    auto mono = AudioClip::Load("Audio/Mono");
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(mono->sampleRate(), 8000);
    EXPECT_FLOAT_EQ(mono->length(), 0.5f);
    ASSERT_EQ(mono->samples().size(), 4000u);
    // Samples are scaled by 1/32768, so -16000 becomes about -0.488.
    EXPECT_NEAR(mono->samples()[0], -16000 / 32768.f, 1e-4);
    EXPECT_NEAR(mono->samples()[3999], (3999 * 8 - 16000) / 32768.f, 1e-4);
    EXPECT_EQ(AudioClip::Load("Audio/Mono"), mono) << "loaded once";

    auto stereo = AudioClip::Load("Audio/Stereo");
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->channels(), 2);
    // The same 4000 samples now form 2000 pairs, and 2000 frames at 16000 Hz last 0.125 s.
    EXPECT_EQ(stereo->frameCount(), 2000u);
    EXPECT_FLOAT_EQ(stereo->length(), 0.125f);
    EXPECT_NE(stereo->id(), mono->id());
}

TEST_F(AudioClipTest, SynthesisedClipsComeFromJson) {
    WriteFile(assets / "Audio/Tap.json", Bytes(R"({ "sampleRate": 11025,
        "tones": [ { "wave": "Square", "frequency": 660, "duration": 0.05 },
                   { "wave": "sine", "frequency": 990, "duration": 0.1 } ] })"));
    auto tap = AudioClip::Load("Audio/Tap");
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->sampleRate(), 11025);
    // Neither tone gives a start, so they play one after the other: 0.05 + 0.1 = 0.15 s. The
    // tolerance leaves room for rounding to whole samples, as 0.05 s at 11025 Hz is 551.25 of
    // them.
    EXPECT_NEAR(tap->length(), 0.15f, 1e-3);
}

TEST_F(AudioClipTest, BrokenClipsGiveNothingAndOneErrorEach) {
    auto truncated = Wav(std::vector<std::int16_t>(100, 0), 1, 8000);
    // Twenty bytes are too few for a complete WAV header, let alone samples.
    truncated.resize(20);
    WriteFile(assets / "Audio/Cut.wav", truncated);
    WriteFile(assets / "Audio/Noise.wav", Bytes("RIFF????WAVEjunkjunkjunk"));
    WriteFile(assets / "Audio/Empty.wav", {});
    WriteFile(assets / "Audio/Bad.json", Bytes(R"({ "tones": [ { "frequency": -1 } ] })"));
    WriteFile(assets / "Audio/Six.wav", Wav(std::vector<std::int16_t>(600, 0), 6, 8000));
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"Audio/Cut", "Audio clip Audio/Cut is invalid: not a WAV file SDL can read"},
        {"Audio/Noise", "Audio clip Audio/Noise is invalid: not a WAV file SDL can read"},
        {"Audio/Empty", "Audio clip Audio/Empty is invalid: the file is empty"},
        {"Audio/Bad", "Audio clip Audio/Bad is invalid: Clip Audio/Bad, tone 0: frequency must be"},
        {"Audio/Six", "Audio clip Audio/Six is invalid: only mono and stereo"},
        {"Audio/Missing", "Audio clip Audio/Missing wasn't found"},
    };
    for (const auto& c : cases) {
        host.log.Clear();
        EXPECT_EQ(AudioClip::Load(c.path), nullptr) << c.path;
        // The second load must also give null but log nothing new, so the failure has to be
        // remembered along with the path.
        EXPECT_EQ(AudioClip::Load(c.path), nullptr) << c.path;
        auto errors = host.log.Texts(core::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.path;
        // Searching backwards from position 0 can match only at the start, so the table may hold
        // just the beginning of a longer message.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    }
}

TEST(ShippedClips, EveryClipInTheAssetsLoads) {
    test::HeadlessEngine host;
    AudioClip::ClearCache();
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(host.DefaultAssets() / "Audio")) {
        std::string path = "Audio/" + entry.path().stem().string();
        auto clip = AudioClip::Load(path);
        ASSERT_NE(clip, nullptr) << path << ": " << ::testing::PrintToString(host.log.Texts(core::LogLevel::Error));
        EXPECT_GT(clip->length(), 0) << path;
        ++clips;
    }
    // An empty folder would let the loop pass without testing anything.
    EXPECT_GT(clips, 0);
    EXPECT_NEAR(AudioClip::Load("Audio/Theme")->length(), 8, 1e-3) << "the music loops on whole bars";
    AudioClip::ClearCache();
}

}  // namespace
}  // namespace gb::engine::audio
