/*
 * Plays one clip on its source and reports back once: Play stores the callback and starts the
 * source, Update watches for the end, and Finish stops the source and runs the callback.
 */
#include "game/sound/SoundObject.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace gb::sound {

void SoundObject::Play(std::shared_ptr<const engine::audio::AudioClip> clip, float volume, float pitch, float delay,
                       float duration, Finished finished) {
    finished_ = std::move(finished);
    const float length = clip ? clip->length() : 0;
    // Written as a negation so that NaN also falls back to the full length. For a 2 second clip,
    // -1, 3 and NaN all give 2, while 0.5 stays; no clip gives 0.
    if (!(duration >= 0) || duration > length) duration = length;
    const float wait = std::isfinite(delay) ? std::max(0.f, delay) : 0.f;
    duration_ = duration;
    // With no source the callback still runs, so the caller gets the object back.
    if (!audioSource) return Finish();
    audioSource->SetClip(std::move(clip));
    audioSource->volume = volume;
    audioSource->pitch = pitch;
    audioSource->loop = false;
    audioSource->PlayDelayed(wait);
}

float SoundObject::time() const {
    return audioSource ? std::max(0.f, duration_ - audioSource->time()) : 0.f;
}

void SoundObject::Update() {
    // An empty callback means nothing is in progress.
    if (!finished_) return;
    if (!audioSource || !audioSource->isPlaying() || time() <= 0) Finish();
}

void SoundObject::Finish() {
    if (audioSource) audioSource->Stop();
    // The pool may hand this object out again from inside the callback.
    auto finished = std::move(finished_);
    // Cleared before the call, because a moved-from std::function has no guaranteed value and a
    // Play inside the callback must keep the new one it stores.
    finished_ = nullptr;
    if (finished) finished(*this);
}

}  // namespace gb::sound
