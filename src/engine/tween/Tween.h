#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

namespace gb::engine::tween {

// A handle to a running tween or sequence; copies share it, and an empty handle stands for "no
// tween". Settings chain: Tweens::LocalMoveY(t, 2, 0.3f).SetEase(Ease::OutBack).OnComplete(f).
// Settings take effect before the tween starts playing (the first frame after its delay).
// Routines and tasks can `co_await` a tween: they go on when it completes or is killed.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops -1 repeats forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    Tween& SetTarget(const void* target);
    // Real (unscaled) time: plays on while the time scale is 0.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Kept after completing, so that it can be rewound or restarted (killed by hand).
    Tween& SetAutoKill(bool autoKill);
    // The end value is an amount added to the start (value tweens).
    Tween& SetRelative(bool relative = true);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    // Starts from `from` (shown at once) instead of the current value; T is the tweened type.
    template <class T>
    Tween& From(const T& from) {
        auto* value = dynamic_cast<ValueTween<T>*>(&Core());
        if (!value) throw ArgumentError("This tween does not animate a value of type " + TypeName<T>());
        value->SetFrom(from);
        return *this;
    }
    // Plays backwards: from its end value (shown at once) to the current value.
    Tween& From();

    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void Rewind();
    void Restart();

    // Holds a tween that has not been killed.
    bool IsActive() const { return core_ && !core_->killed(); }
    bool IsPlaying() const { return IsActive() && !core_->paused(); }
    // Ended: played to its end, or killed. True for an empty handle.
    bool IsCompleted() const { return !core_ || core_->ended(); }
    // Played to its end (not merely killed).
    bool ReachedEnd() const { return core_ && core_->completed(); }
    explicit operator bool() const { return static_cast<bool>(core_); }

    // A task that completes when the tween ends.
    async::Task<void> AsTask() const;
    auto operator co_await() const { return AsTask().operator co_await(); }

    const std::shared_ptr<TweenCore>& core() const { return core_; }
    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    TweenCore& Core() const;

private:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace gb::engine::tween
