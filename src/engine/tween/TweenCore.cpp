/*
 * Runs one tween's clock: Advance uses up the delay, then Goto moves to a position, starts the
 * tween if needed, shows the value through Apply and fires callbacks. Complete, Rewind and Restart
 * also work through Goto. A callback may kill the tween, so Goto tests killed_ after each one it
 * fires before going on. Completing and dying both lead to Resolve, which releases whoever awaits
 * the tween.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/Eases.h"

namespace gb::engine::tween {
namespace {

bool Endless(int loops) {
    return loops < 0;
}
int LoopCount(int loops) {
    return loops == 0 ? 1 : loops;
}

}  // namespace

double TweenCore::FullDuration() const {
    if (Endless(loops)) return std::numeric_limits<double>::infinity();
    return std::max(0.0, static_cast<double>(duration)) * LoopCount(loops);
}

void TweenCore::Advance(double seconds) {
    if (killed_ || paused_ || nested_) return;
    if (delayElapsed_ < delay) {
        delayElapsed_ += seconds;
        if (delayElapsed_ < delay) return;
        // Just the time beyond the delay is played: delay 0.5, 0.4 waited and a 0.3 step leave
        // 0.2.
        seconds = delayElapsed_ - delay;
    }
    Goto(position_ + seconds);
}

void TweenCore::Goto(double target) {
    if (killed_) return;
    if (!started_) {
        // Set before the callbacks so that a Goto made from inside them doesn't start the tween
        // again.
        started_ = true;
        Startup();
        if (onStart) onStart();
        if (killed_) return;
    }
    const double full = FullDuration();
    const double length = std::max(0.0, static_cast<double>(duration));
    const int lastLoop = Endless(loops) ? std::numeric_limits<int>::max() - 1 : LoopCount(loops) - 1;
    // The loop a position is in; the very end belongs to the last loop.
    auto loopAt = [&](double p) {
        // With 3 loops of 1 second, position 3 would floor to a fourth loop; it counts as loop 2,
        // the last.
        if (!Endless(loops) && p >= full) return lastLoop;
        return length > 0 ? static_cast<int>(std::min(std::floor(p / length), static_cast<double>(lastLoop))) : 0;
    };
    auto show = [&](int loop, double t) {
        bool reversed = loopType == LoopType::Yoyo && loop % 2 == 1;
        Apply(Eases::Evaluate(ease, static_cast<float>(reversed ? 1 - t : t)), loop);
    };

    target = std::clamp(target, 0.0, full);
    const double previous = position_;
    position_ = target;
    const bool atEnd = !Endless(loops) && target >= full;
    const int loop = loopAt(target);

    // Loops passed on the way forward end properly first, so that what happens at a loop's end
    // (a sequence's callbacks, its parts completing) happens every loop.
    if (target > previous) {
        // From 0.5 to 2.2 with 1-second loops, loops 0 and 1 are shown at their ends, then loop 2
        // at 0.2.
        for (int passed = loopAt(previous); passed < loop; ++passed) {
            show(passed, 1);
            if (killed_) return;
            if (onStepComplete) onStepComplete();
            if (killed_) return;
        }
    }
    show(loop, atEnd || length <= 0 ? 1 : target / length - loop);
    if (killed_) return;
    if (atEnd && !completed_ && onStepComplete) onStepComplete();
    if (killed_) return;
    if (onUpdate) onUpdate();
    if (killed_) return;

    if (!atEnd) {
        completed_ = false;
        return;
    }
    if (completed_) return;
    completed_ = true;
    if (onComplete) onComplete();
    if (killed_) return;
    Resolve();
    // A child stays alive after completing, since its sequence may loop or play it back.
    if (autoKill && !nested_) Kill(false);
}

void TweenCore::Complete() {
    if (killed_ || completed_) return;
    delayElapsed_ = std::max(delayElapsed_, static_cast<double>(delay));
    if (!Endless(loops)) {
        Goto(FullDuration());
        return;
    }
    // An endless tween completes at the end of the loop it is in.
    double length = std::max(0.0, static_cast<double>(duration));
    double loopEnd = length > 0 ? (std::floor(position_ / length) + 1) * length : 0;
    // Makes the loops finite so that Goto sees an end: at 2.5 with 1-second loops, loopEnd and
    // loops become 3.
    loops = length > 0 ? static_cast<int>(std::min(loopEnd / length, 1e9)) : 1;
    Goto(loopEnd);
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    if (killed_) return;
    // Set first, so that a Kill from within the callbacks returns at once.
    killed_ = true;
    OnKilled();
    if (onKill) onKill();
    Resolve();
}

void TweenCore::Drop() {
    if (killed_) return;
    killed_ = true;
    OnKilled();
    Resolve();
}

void TweenCore::Rewind() {
    if (killed_) return;
    if (started_) {
        // This matters for a zero-length tween, where position 0 is also its end.
        completed_ = true;  // going back to the start fires no end callbacks
        Goto(0);
    }
    position_ = 0;
    delayElapsed_ = 0;
    completed_ = false;
    paused_ = true;
    OnRewound();
}

void TweenCore::Restart() {
    if (killed_) return;
    Rewind();
    paused_ = false;
}

async::Task<void> TweenCore::EndedTask() {
    if (!ended_) {
        ended_.emplace();
        // A tween that has already ended may not reach Resolve again, so its task is completed
        // here.
        if (ended()) ended_->TrySetResult();
    }
    return ended_->GetTask();
}

void TweenCore::Resolve() {
    if (ended_) ended_->TrySetResult();
}

}  // namespace gb::engine::tween
