#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/FrameAllocator.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace gb::engine::tween {

// The state and timeline of one tween or sequence; Tween is the handle game code holds. A tween
// waits out its delay, starts (reads its start values, OnStart), then plays its timeline: `loops`
// times `duration` seconds, each loop eased. Every change of position is made with Goto, so a
// sequence drives its children exactly as the manager drives a lone tween.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    std::string id;
    const void* target = nullptr;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool started() const { return started_; }
    bool completed() const { return completed_; }
    bool killed() const { return killed_; }
    bool paused() const { return paused_; }
    bool nested() const { return nested_; }
    // Seconds into the timeline (after the delay).
    double position() const { return position_; }
    // Ended: completed or killed; what awaiting a tween waits for.
    bool ended() const { return completed_ || killed_; }
    // `loops` x `duration`; infinite for endless loops.
    double FullDuration() const;
    // False once the scene thing it animates is gone; the tween then dies without callbacks.
    bool IsAlive() const { return !owned_ || owner_.alive(); }
    // Ties the tween to the scene thing it animates (kept as a weak handle, not a callable, so
    // that making a tween allocates only the tween).
    void SetOwner(scene::Object& object) {
        owner_.Reset(&object);
        owned_ = true;
    }

    // The manager's step: the delay first, then the timeline.
    void Advance(double seconds);
    // Moves to an absolute position of the timeline, applies the value there and fires the
    // callbacks passed on the way (loop ends and the end only when moving forward).
    void Goto(double position);
    // Jumps to the end (the end of the current loop for endless loops).
    void Complete();
    // Dies; with `complete` it first jumps to the end. Nothing happens to a dead tween.
    void Kill(bool complete = false);
    // Back to the start values, before the delay, paused.
    void Rewind();
    void Restart();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    // Dies at once without any callback: what it animates is gone.
    void Drop();

    // Completes when the tween ends; abandoned (its waiters destroyed) if the tween never does.
    async::Task<void> EndedTask();

    // Value tweens only (false otherwise): start from the end value and go to the current one;
    // take the end value as an amount added to the start.
    virtual bool FlipToFrom() { return false; }
    virtual bool SetRelative(bool) { return false; }

    // Taken by a sequence: the sequence drives it from then on.
    void MarkNested() { nested_ = true; }

protected:
    // The first time it plays: read start values.
    virtual void Startup() {}
    // Shows the value for eased progress `eased` of loop `loop` (0-based).
    virtual void Apply(float eased, int loop) = 0;
    // After Rewind has taken the timeline back to its start.
    virtual void OnRewound() {}
    // When it dies, before OnKill (a sequence kills its children).
    virtual void OnKilled() {}

private:
    void Resolve();
    scene::Ref<scene::Object> owner_;
    bool owned_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool nested_ = false;
    double delayElapsed_ = 0;
    double position_ = 0;
    std::optional<async::TaskCompletionSource<void>> ended_;
};

// Tweens are made by the dozen every second (a shot, a hit, a button): their memory comes from
// the frame allocator's free lists rather than the heap.
template <class Core, class... Args>
std::shared_ptr<Core> MakeCore(Args&&... args) {
    return std::allocate_shared<Core>(async::FrameAllocatorOf<Core>(), std::forward<Args>(args)...);
}

}  // namespace gb::engine::tween
