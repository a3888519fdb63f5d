/*
 * Renders short tone descriptions into clips and checks the samples themselves. Tones are laid out
 * along a timeline, mixed, shaped by an envelope and then padded or cut to a given length. Most
 * tests use 8000 Hz so that times turn into round sample indexes, and they measure loudness as the
 * peak within a range of those indexes. Descriptions that can't be rendered must throw a
 * FormatError whose exact text names the clip and, where one tone is to blame, its index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Error.h"

namespace gb::engine::audio {
namespace {

// A negative start places the tone after the previous one. Attack and release are zero, so a
// square wave has its full volume from the first sample to the last and peaks can be compared
// exactly.
SynthTone Tone(Waveform wave, float frequency, float duration, float volume = 0.5f, float start = -1) {
    SynthTone t;
    t.wave = wave;
    t.frequency = frequency;
    t.duration = duration;
    t.volume = volume;
    t.start = start;
    t.attack = 0;
    t.release = 0;
    return t;
}

// The range excludes its end and is cut to the clip's size; an empty range gives 0, the same as
// silence.
float Peak(const AudioClip& clip, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float peak = 0;
    const auto& s = clip.samples();
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

TEST(ClipSynth, TonesFollowOneAnotherUnlessTheyStartThemselves) {
    ClipSynth synth;
    synth.sampleRate = 8000;
    // At 8000 Hz the squares fill samples 0 to 1999 and 2000 to 3999. The sine sets its own start
    // of 0.05 s, so it covers 400 to 1199 and adds nothing to the clip's length.
    synth.tones = {Tone(Waveform::Square, 440, 0.25f), Tone(Waveform::Square, 880, 0.25f, 0.25f),
                   Tone(Waveform::Sine, 220, 0.1f, 0.3f, 0.05f)};
    auto clip = synth.Render("Audio/Test");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 8000);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3);
    // The second square sounds alone and at its own volume in the second half.
    EXPECT_NEAR(Peak(*clip, 2000, 4000), 0.25f, 1e-4);
    // The sine mixes into the first square's stretch, and the mix is kept within -1..1.
    EXPECT_GT(Peak(*clip, 400, 1200), 0.5f);
    EXPECT_LE(Peak(*clip), 1.f);
}

TEST(ClipSynth, AGivenLengthPadsOrCutsTheClip) {
    ClipSynth synth;
    synth.sampleRate = 8000;
    synth.tones = {Tone(Waveform::Square, 440, 0.3f)};
    synth.length = 0.5f;
    auto padded = synth.Render("Loop");
    EXPECT_NEAR(padded->length(), 0.5f, 1e-3);
    // The tone ends at sample 2400 (0.3 s), so from 2500 up to the clip's end at 4000 there is
    // only padding.
    EXPECT_EQ(Peak(*padded, 2500), 0.f) << "silence after the tone";
    synth.length = 0.1f;
    EXPECT_NEAR(synth.Render("Cut")->length(), 0.1f, 1e-3);
}

TEST(ClipSynth, TheSameDescriptionAlwaysSoundsTheSame) {
    ClipSynth synth;
    // Noise is where two renderings could most easily differ, so its random values must repeat
    // from run to run. It is accepted with a frequency of 0, which the other rules would refuse
    // for a sine. The clip names differ as well and must not affect the samples.
    synth.tones = {Tone(Waveform::Noise, 0, 0.2f), Tone(Waveform::Saw, 300, 0.1f, 0.5f)};
    synth.tones[1].frequencyEnd = 900;
    EXPECT_EQ(synth.Render("a")->samples(), synth.Render("b")->samples());
}

TEST(ClipSynth, EnvelopesFadeInAndOut) {
    ClipSynth synth;
    synth.sampleRate = 8000;
    SynthTone t = Tone(Waveform::Square, 500, 0.5f, 1);
    t.attack = 0.1f;
    t.release = 0.1f;
    synth.tones = {t};
    auto clip = synth.Render("Audio/Env");
    // Eighty samples are 10 ms, a tenth of the attack, where a straight ramp would have reached
    // about 0.1.
    EXPECT_LT(Peak(*clip, 0, 80), 0.15f) << "the first 10 ms of a 100 ms attack";
    // Samples 1600 to 2400 lie between the attack's end at 800 and the release's start at 3200, so
    // the volume is full there.
    EXPECT_NEAR(Peak(*clip, 1600, 2400), 1.f, 1e-4);
    EXPECT_LT(Peak(*clip, 3920, 4000), 0.15f) << "the last 10 ms of the release";
}

TEST(ClipSynth, RefusesDescriptionsNoSoundCanBeMadeOf) {
    struct Case {
        const char* name;
        ClipSynth synth;
        const char* message;
    };
    auto with = [](SynthTone t) {
        ClipSynth s;
        s.tones = {t};
        return s;
    };
    SynthTone silentFrequency = Tone(Waveform::Sine, 5, 0.1f);
    SynthTone zeroDuration = Tone(Waveform::Sine, 440, 0);
    SynthTone loud = Tone(Waveform::Sine, 440, 0.1f, 1.5f);
    SynthTone badSlide = Tone(Waveform::Sine, 440, 0.1f);
    badSlide.frequencyEnd = 50000;
    // The tone is valid by itself, but starting at 200 s it ends at 201 s, so the limit on the
    // whole clip is what refuses it.
    SynthTone late = Tone(Waveform::Sine, 440, 1, 0.5f, 200);
    ClipSynth negativeLength = with(Tone(Waveform::Sine, 440, 0.1f));
    negativeLength.length = -1;
    ClipSynth badRate = with(Tone(Waveform::Sine, 440, 0.1f));
    badRate.sampleRate = 1000;
    // Each description breaks a single rule, so the expected message doesn't depend on the order
    // in which the rules are checked.
    const Case cases[] = {
        {"inaudible", with(silentFrequency), "Clip Audio/Bad, tone 0: frequency must be between 20 and 20000 Hz"},
        {"no duration", with(zeroDuration), "Clip Audio/Bad, tone 0: duration must be positive and at most 120 s"},
        {"too loud", with(loud), "Clip Audio/Bad, tone 0: volume must be between 0 and 1"},
        {"slide", with(badSlide), "Clip Audio/Bad, tone 0: frequencyEnd must be 0 or between 20 and 20000 Hz"},
        {"too long", with(late), "Clip Audio/Bad is longer than 120 s"},
        {"rate", badRate, "Clip Audio/Bad: sampleRate must be between 8000 and 48000"},
        {"length", negativeLength, "Clip Audio/Bad: length must be between 0 and 120 s"},
        {"empty", ClipSynth{}, "Clip Audio/Bad has no tones"},
    };
    for (const auto& c : cases) {
        try {
            c.synth.Render("Audio/Bad");
            // Reached only if Render accepts the description.
            ADD_FAILURE() << c.name;
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
}

}  // namespace
}  // namespace gb::engine::audio
