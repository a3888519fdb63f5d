/*
 * Builds sequences out of tweens, intervals and callbacks, runs them on the headless engine and
 * compares positions and the frame-stamped event log with the expected timeline. At 60 frames a
 * second, a time in seconds times 60 is the frame on which a part should act; what is due at time
 * zero acts on frame 1. The tests also cover loops, killing and completing, delays, the point
 * after which a sequence can't be changed, and allocation-free reuse.
 */
#include <gmock/gmock.h>

#include "engine/tween/TweenFixture.h"
#include "support/AllocationCounter.h"

namespace gb::engine::tween::testing {
namespace {

using ::testing::ElementsAre;

// Adds a second object, so that parts overlapping in time can animate different transforms.
class SequenceTest : public TweenTest {
protected:
    // Initialised after the base class's members, so the host already exists here.
    scene::Transform& other = host.world().CreateGameObject("Other").transform();

    // Linear ease keeps positions proportional to time, and both ends of the part are logged under
    // its name.
    Tween Step(scene::Transform& t, float x, float seconds, const std::string& name) {
        return Tweens::LocalMoveX(t, x, seconds)
            .SetEase(Ease::Linear)
            .OnStart(Note(name + " start"))
            .OnComplete(Note(name + " end"));
    }
};

TEST_F(SequenceTest, PlaysAppendedJoinedAndInsertedPartsAtTheirTimes) {
    Sequence sequence = Tweens::Sequence(tweens);
    // A runs from 0 to 0.5 s and B joins it at 0. The interval moves the end to 0.75 s, where the
    // callback fires and C starts, ending at 1.25 s, frame 75. D is placed at an absolute 0.25 s
    // and leaves the end of the timeline alone.
    sequence.Append(Step(transform, 1, 0.5f, "A"))
        .Join(Step(other, 1, 0.25f, "B"))
        .AppendInterval(0.25f)
        .AppendCallback(Note("callback"))
        .Append(Step(transform, 3, 0.5f, "C"))
        .Insert(0.25f, Step(other, -1, 0.25f, "D"));
    sequence.OnComplete(Note("sequence end"));
    Seconds(2);
    EXPECT_THAT(events, ElementsAre("A start@1", "B start@1", "B end@15", "D start@15", "A end@30", "D end@30",
                                    "callback@45", "C start@45", "C end@75", "sequence end@75"));
    EXPECT_FLOAT_EQ(transform.localPosition().x, 3);
    EXPECT_FLOAT_EQ(other.localPosition().x, -1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, LaterPartsStartFromWhereEarlierOnesLeftTheValue) {
    transform.SetLocalPosition({0, 0, 0});
    Sequence sequence = Tweens::Sequence(tweens);
    sequence.Append(Tweens::LocalMoveX(transform, 2, 0.25f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(transform, 4, 0.25f).SetEase(Ease::Linear));
    // 0.1 s into the second part is 40 % of the way from 2 to 4, which is 2.8. A start value read
    // when the tween was made would give 1.6 instead.
    Seconds(0.35f);
    EXPECT_NEAR(transform.localPosition().x, 2.8f, 1e-3);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(transform.localPosition().x, 4);
}

TEST_F(SequenceTest, PrependMovesEverythingLater) {
    Sequence sequence = Tweens::Sequence(tweens);
    // Each prepend goes in front of what is there, so the calls end up in reverse: callback, 0.25
    // s gap, A, then the original callback at 0.5 s.
    sequence.AppendCallback(Note("was first"))
        .Prepend(Step(transform, 1, 0.25f, "A"))
        .PrependInterval(0.25f)
        .PrependCallback(Note("now first"));
    Seconds(1);
    EXPECT_THAT(events, ElementsAre("now first@1", "A start@15", "A end@30", "was first@30"));
}

TEST_F(SequenceTest, LoopsReplayTheWholeTimelineAndYoyoRunsItBack) {
    transform.SetLocalPosition({0, 0, 0});
    int callbacks = 0;
    Sequence restart = Tweens::Sequence(tweens);
    restart.Append(Tweens::LocalMoveX(transform, 2, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&callbacks] { ++callbacks; })
        .SetLoops(3, LoopType::Restart);
    Seconds(0.6f);  // 40 % into the third loop
    // The callback sits at the end of the loop, so two finished loops have called it twice.
    EXPECT_EQ(callbacks, 2);
    EXPECT_NEAR(transform.localPosition().x, 0.8f, 1e-3);
    Seconds(0.15f);
    EXPECT_EQ(callbacks, 3);
    EXPECT_TRUE(restart.ReachedEnd());

    other.SetLocalPosition({0, 0, 0});
    Sequence yoyo = Tweens::Sequence(tweens);
    yoyo.Append(Tweens::LocalMoveX(other, 2, 0.25f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(other, 4, 0.25f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    Seconds(0.6f);  // a fifth of the way back: inside the second part again
    // 0.1 s back from the end is 0.4 s on the timeline, 60 % through the second part: 2 + 0.6 * 2
    // = 3.2.
    EXPECT_NEAR(other.localPosition().x, 3.2f, 1e-3);
    Seconds(0.25f);
    // Now 0.35 s back, at 0.15 s on the timeline: 60 % through the first part, 1.2.
    EXPECT_NEAR(other.localPosition().x, 1.2f, 1e-3);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(other.localPosition().x, 0);
}

TEST_F(SequenceTest, KillingASequenceKillsItsPartsAndCompletingItFinishesThemInOrder) {
    Tween part = Step(transform, 5, 1, "A");
    Sequence killed = Tweens::Sequence(tweens);
    killed.Append(part).AppendCallback(Note("never"));
    Seconds(0.5f);
    killed.Kill();
    EXPECT_FALSE(part.IsActive());
    // IsCompleted is also true for a killed tween; it does not mean that the end value was
    // reached.
    EXPECT_TRUE(part.IsCompleted());

    Sequence completed = Tweens::Sequence(tweens);
    completed.Append(Step(other, 2, 1, "B")).AppendCallback(Note("callback")).Append(Step(other, 7, 1, "C"));
    // No frame has run for this sequence yet, so the parts start and end within this one call, all
    // stamped with frame 30. Timeline order matters: C must act after B for the position to end at
    // 7.
    completed.Complete();
    EXPECT_FLOAT_EQ(other.localPosition().x, 7);
    EXPECT_THAT(events, ElementsAre("A start@1", "B start@30", "B end@30", "callback@30", "C start@30", "C end@30"));
}

TEST_F(SequenceTest, RefusesChangesOnceStartedAndPartsThatBelongElsewhere) {
    Tween part = Tweens::LocalMoveX(transform, 1, 1);
    Sequence first = Tweens::Sequence(tweens);
    first.Append(part);
    Sequence second = Tweens::Sequence(tweens);
    // A part belongs to one sequence at most; an empty handle and the sequence itself are refused
    // too.
    EXPECT_THROW(second.Append(part), ArgumentError);
    EXPECT_THROW(second.Append(Tween()), ArgumentError);
    EXPECT_THROW(second.Append(second), ArgumentError);
    // The first frame starts the sequence, and from then on its timeline is fixed.
    host.Step();
    EXPECT_THROW(first.AppendInterval(1), InvalidOperationError);
    Tween playing = Tweens::LocalMoveX(other, 1, 1);
    host.Step();
    Sequence third = Tweens::Sequence(tweens);
    // A tween that already plays on its own can't be taken over.
    EXPECT_THROW(third.Append(playing), ArgumentError);
}

TEST_F(SequenceTest, DelaysOfTheSequenceAndOfItsPartsAddUp) {
    Sequence sequence = Tweens::Sequence(tweens);
    // 0.5 s for the sequence plus 0.25 s for the part puts the start at 0.75 s, frame 45.
    sequence.Append(Step(transform, 1, 0.25f, "A").SetDelay(0.25f)).SetDelay(0.5f);
    Seconds(1.5f);
    EXPECT_THAT(events, ElementsAre("A start@45", "A end@60"));
}

// What a hit or a shot plays, again and again: a sequence of a move, a joined scale and a float,
// with callbacks that hold only a pointer; and a tween killed by its target before it ends.
TEST_F(SequenceTest, TweensAndSequencesMadeOnceWarmAllocateNothing) {
    float shown = 0;
    int completed = 0;
    auto play = [&] {
        Sequence sequence = Tweens::Sequence(tweens);
        sequence.Append(Tweens::LocalMove(transform, glm::vec3(1, 0, 0), 0.1f).SetRelative());
        sequence.Join(Tweens::Scale(transform, 2.0f, 0.1f));
        sequence.Append(Tweens::Float(tweens, 0, 1, 0.1f, [&shown](float value) { shown = value; }));
        // The target is the object, not the transform, so the sequence isn't among the tweens that
        // the kill by transform looks for.
        sequence.SetTarget(&object).OnComplete([&completed] { ++completed; });
        Tweens::LocalMoveY(transform, 5, 1);
        Seconds(0.5f);
        EXPECT_EQ(Tweens::Kill(&transform), 1) << "the move up, still under way";
        host.Step();
    };
    play();  // warms the free lists and the manager's lists

    // Counting begins after the warm-up run, whose allocations are expected.
    gb::test::AllocationCounter allocations;
    for (int i = 0; i < 3; ++i) play();

    EXPECT_EQ(allocations.count(), 0);
    // One warm-up run and three counted ones.
    EXPECT_EQ(completed, 4);
    EXPECT_FLOAT_EQ(shown, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace gb::engine::tween::testing
