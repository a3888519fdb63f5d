/*
 * Forwards the handle's calls to the shared TweenCore. Settings go through Core, which throws on
 * an empty handle; the playback controls from Kill to Restart do nothing on one, and awaiting it
 * finishes at once. Game code can therefore stop a tween without knowing whether one was ever
 * made.
 */
#include "engine/tween/Tween.h"

namespace gb::engine::tween {

TweenCore& Tween::Core() const {
    if (!core_) throw NullReferenceError("The tween handle is empty");
    return *core_;
}

Tween& Tween::SetEase(Ease ease) {
    Core().ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative and NaN delays both fail the test and become 0.
    Core().delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    TweenCore& core = Core();
    // -5 becomes -1 and 0 becomes 1, so a tween has at least one loop.
    core.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    if (core.loops < 0 && core.nested()) core.loops = 1;  // a sequence child plays once
    core.loopType = type;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    Core().id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    Core().target = target;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    Core().ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    Core().autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // TweenCore's default returns false, so sequences, punches and shakes throw here.
    if (!Core().SetRelative(relative)) throw InvalidOperationError("Only value tweens can be relative");
    return *this;
}

// There is one slot for each event: setting a callback again replaces the earlier one.
Tween& Tween::OnStart(std::function<void()> callback) {
    Core().onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    Core().onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    Core().onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    Core().onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    Core().onKill = std::move(callback);
    return *this;
}

Tween& Tween::From() {
    if (!Core().FlipToFrom()) throw InvalidOperationError("Only value tweens can play from their end value");
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

void Tween::Complete() {
    if (core_) core_->Complete();
}

void Tween::Pause() {
    if (core_) core_->Pause();
}

void Tween::Play() {
    if (core_) core_->Play();
}

void Tween::Rewind() {
    if (core_) core_->Rewind();
}

void Tween::Restart() {
    if (core_) core_->Restart();
}

async::Task<void> Tween::AsTask() const {
    if (!core_) return async::Task<void>::CompletedTask();
    return core_->EndedTask();
}

}  // namespace gb::engine::tween
