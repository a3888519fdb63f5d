/*
 * Builds a timeline by passing each call to the shared SequenceCore, which checks and places the
 * part, then returning the handle so that calls chain. The base Tween holds the same core, so
 * settings made there act on the whole timeline. Those setters return a plain Tween&, so building
 * calls have to come before them in a chain.
 */
#include "engine/tween/Sequence.h"

namespace gb::engine::tween {

// An empty handle passes a null core, which SequenceCore::Adopt rejects.
Sequence& Sequence::Append(const Tween& tween) {
    sequence_->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    sequence_->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    sequence_->Insert(at, tween.core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    sequence_->Prepend(tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    sequence_->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    sequence_->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    sequence_->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    sequence_->InsertCallback(at, std::move(callback));
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    sequence_->PrependCallback(std::move(callback));
    return *this;
}

}  // namespace gb::engine::tween
