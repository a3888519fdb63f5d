/*
 * Checks when a layer reports markers and clip ends, how it starts and replaces clips, and which
 * pose it leaves. The fixture's callbacks append both kinds of report to one list, and its Play
 * notes the start time so that reports can be timed from it. Cases start a clip, run frames and
 * compare the list. Several raise the time scale so that a single frame crosses many markers or
 * laps.
 */
#include <string>
#include <vector>

#include "engine/anim/AnimFixture.h"
#include "engine/anim/AnimationLayer.h"

namespace gb::engine::anim::testing {
namespace {

// What the layer reported, with the game time (since the clip was asked for) and frame it happened.
struct Fired {
    std::string what;
    float at;
    int frame;
};

class AnimationLayerTest : public AnimTest {
protected:
    AnimationLayerTest() {
        layer.onMarker = [this](const AnimationClip&, const ClipMarker& marker) {
            fired.push_back({marker.name, Now() - playedAt, host.frame()});
        };
        // The prefix keeps ends apart from markers in the shared list, which lets a case check
        // their order against each other.
        layer.onEnd = [this](const AnimationClip& clip) {
            fired.push_back({"end:" + clip.name, Now() - playedAt, host.frame()});
        };
    }
    // Expects the clip to start, so it does not suit a clip that is already playing. A failed
    // assertion leaves this helper but not the calling case.
    void Play(const ClipRef& clip) {
        playedAt = Now();
        ASSERT_TRUE(layer.Play(clip));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& each : fired) names.push_back(each.what);
        return names;
    }

    AnimationLayer& layer = player.layer();
    std::vector<Fired> fired;
    float playedAt = 0;
};

class MarkerTimingTest : public AnimationLayerTest, public ::testing::WithParamInterface<float> {};

TEST_P(MarkerTimingTest, MarkersFireInTheFrameThatReachesThemOnScaledGameTime) {
    host.clock().SetTimeScale(GetParam());
    ClipRef clip = Clip("Swing", 1, {{"OnStart", 0.25f}, {"OnEnd", 0.8f}});
    Frames();
    Play(clip);
    Seconds(1.2f);
    ASSERT_EQ(Names(), (std::vector<std::string>{"OnStart", "OnEnd", "end:Swing"}));
    // At half speed a frame covers 1/120 s of game time, so the allowed delay shrinks with the
    // scale. At normal speed the marker at 0.25 has to fire before about 0.267.
    const float frame = kFrame * GetParam();  // game time of one frame
    const float expected[] = {0.25f, 0.8f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(fired[i].at, expected[i] - 1e-4f) << fired[i].what << " too early";
        EXPECT_LT(fired[i].at, expected[i] + frame + 1e-4f) << fired[i].what << " too late";
    }
}

// Names must be unique within the suite, so a third scale needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(TimeScales, MarkerTimingTest, ::testing::Values(1.0f, 0.5f),
                         [](const auto& info) { return info.param == 1.0f ? "Normal" : "Half"; });

TEST_F(AnimationLayerTest, AFrameThatStepsOverSeveralMarkersFiresEachOnceInOrder) {
    ClipRef clip = Clip("Quick", 0.5f, {{"OnEnd", 0.4f}, {"OnStart", 0.1f}, {"Mid", 0.2f}});
    Frames();
    Play(clip);
    // Set after the clip starts. The step of 0.6 s passes all three markers and the end at 0.5,
    // and the markers were given out of order to show that they fire by time.
    host.clock().SetTimeScale(36);  // one frame is 0.6 s of game time
    Frames();
    EXPECT_EQ(Names(), (std::vector<std::string>{"OnStart", "Mid", "OnEnd", "end:Quick"}));
    EXPECT_EQ(fired.front().frame, fired.back().frame);
    Frames(3);
    EXPECT_EQ(fired.size(), 4u) << "nothing fires twice";
}

TEST_F(AnimationLayerTest, ALoopingClipFiresItsMarkerOnEveryLapEvenWhenAFrameHoldsTwo) {
    ClipRef clip = Clip("Spin", 0.1f, {{"Tick", 0.03f}}, true);
    Frames();
    Play(clip);
    host.clock().SetTimeScale(15);  // 0.25 s a frame: two and a half laps
    Frames();
    // The exact list also shows that a looping clip reports no end when a lap is over.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Tick", "Tick", "Tick"})) << "at 0.03, 0.13 and 0.23";
    Frames();
    EXPECT_EQ(Names().size(), 5u) << "then at 0.33 and 0.43";
    EXPECT_TRUE(layer.IsPlaying());
}

TEST_F(AnimationLayerTest, TheClipPosesItsTargetAndHoldsTheLastPoseOnceOver) {
    ClipRef clip = Clip("Slide", 1, {});
    Frames();
    Play(clip);
    Seconds(0.5f);
    // The track covers 10 units in one second, so the tolerance is the distance moved in one
    // frame, about 0.17.
    EXPECT_NEAR(body.transform().localPosition().x, 5, 10 * kFrame + 1e-3f);
    Seconds(1);
    EXPECT_FLOAT_EQ(body.transform().localPosition().x, 10);
    EXPECT_FALSE(layer.IsPlaying());
    EXPECT_EQ(layer.CurrentName(), "Slide") << "an ended clip stays the layer's clip";
    EXPECT_EQ(Names(), (std::vector<std::string>{"end:Slide"}));
}

TEST_F(AnimationLayerTest, AClipAskedForWhileItPlaysIsNotRestarted) {
    ClipRef clip = Clip("Swing", 1, {{"OnStart", 0.25f}});
    Frames();
    Play(clip);
    Seconds(0.5f);
    const float time = layer.Time();
    EXPECT_FALSE(layer.Play(clip));
    EXPECT_FLOAT_EQ(layer.Time(), time);
    // Makes 1.2 s in all, past the clip's end at 1. A restart at 0.5 would have fired OnStart
    // twice.
    Seconds(0.7f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"OnStart", "end:Swing"}));
    EXPECT_TRUE(layer.Play(clip)) << "an ended clip plays again from its start";
    EXPECT_FLOAT_EQ(layer.Time(), 0);
}

TEST_F(AnimationLayerTest, AnotherClipReplacesThePlayingOneAndItsMarkersAreNotFired) {
    ClipRef first = Clip("First", 1, {{"OnEnd", 0.5f}});
    ClipRef second = Clip("Second", 1, {{"OnStart", 0.1f}});
    Frames();
    Play(first);
    Seconds(0.3f);
    Play(second);
    Seconds(1.2f);
    // First is dropped at 0.3 s, before its marker at 0.5, and its end is not reported either.
    EXPECT_EQ(Names(), (std::vector<std::string>{"OnStart", "end:Second"}));
}

TEST_F(AnimationLayerTest, AMarkerCallbackThatPlaysAnotherClipEndsTheOldOnesFrame) {
    ClipRef first = Clip("First", 0.5f, {{"Switch", 0.1f}, {"Late", 0.2f}});
    ClipRef second = Clip("Second", 1, {});
    // Takes the place of the fixture's callback and refers to a local clip, so frames that may
    // fire it have to run inside this case.
    layer.onMarker = [&](const AnimationClip&, const ClipMarker& marker) {
        fired.push_back({marker.name, 0, host.frame()});
        if (marker.name == "Switch") layer.Play(second);
    };
    Frames();
    Play(first);
    // The step is 0.5 s, which would also reach First's end. After the switch at 0.1, neither Late
    // nor that end may be reported.
    host.clock().SetTimeScale(30);  // one frame passes both markers
    Frames();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Switch"}));
    EXPECT_EQ(layer.CurrentName(), "Second");
}

TEST_F(AnimationLayerTest, NothingMovesWhileTheGameIsPausedOrThePlayerIsDisabled) {
    ClipRef clip = Clip("Slide", 1, {{"OnStart", 0.1f}});
    Frames();
    Play(clip);
    host.clock().SetTimeScale(0);
    // Counts frames because game time stands still at scale 0, and waiting for seconds to pass
    // would never finish.
    Frames(60);
    EXPECT_FLOAT_EQ(layer.Time(), 0);
    host.clock().SetTimeScale(1);
    player.SetEnabled(false);
    Frames(60);
    EXPECT_TRUE(fired.empty());
    player.SetEnabled(true);
    Seconds(0.2f);
    // The second spent disabled is not made up for: otherwise the clip would be past its end by
    // now and the list would hold that too.
    EXPECT_EQ(Names(), (std::vector<std::string>{"OnStart"}));
}

}  // namespace
}  // namespace gb::engine::anim::testing
