#include "game/cars/CharacterAnimator.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"

namespace gb::cars {
using engine::scene::NextFrame;
using engine::scene::Routine;
using engine::scene::Seconds;

CharacterAnimator::CharacterAnimator() {
    attack.name = "Attack";
    death.name = "Death";
}

void CharacterAnimator::Move() {
    if (oneShotPlaying_ || !isActiveAndEnabled()) return;
    currentClip_ = kDriveClip;
    StopLean();
    leanRoutine_ = StartRoutine(Lean());
}

bool CharacterAnimator::Attack() {
    return Play(attack);
}

void CharacterAnimator::Death() {
    Play(death);
}

void CharacterAnimator::Stop() {
    StopAllRoutines();
    leanRoutine_ = {};
    clipRoutine_ = {};
    oneShotPlaying_ = false;
    currentClip_.clear();
    gameObject().SetActive(false);
}

bool CharacterAnimator::Play(CharacterAnimation& clip) {
    if (currentClip_ == clip.name || !isActiveAndEnabled()) return false;
    StopLean();
    if (clipRoutine_) StopRoutine(clipRoutine_);
    currentClip_ = clip.name;
    oneShotPlaying_ = true;
    clipRoutine_ = StartRoutine(PlayOneShot(clip));
    return true;
}

Routine CharacterAnimator::PlayOneShot(CharacterAnimation& clip) {
    const float start = clip.StartTime();
    const float end = std::max(clip.EndTime(), start);
    co_await Seconds{start};
    clip.OnStart.Invoke();
    co_await Seconds{end - start};
    clip.OnEnd.Invoke();
    if (clip.length > end) co_await Seconds{clip.length - end};
    clipRoutine_ = {};
    oneShotPlaying_ = false;
    // A finished attack hands the layer back to the drive blend; a death keeps its last pose.
    if (&clip == &attack) {
        currentClip_ = kDriveClip;
        leanRoutine_ = StartRoutine(Lean());
    }
}

Routine CharacterAnimator::Lean() {
    while (true) {
        if (auto* leaning = body.get()) {
            const float roll = -(std::clamp(leanCoef01, 0.0f, 1.0f) - 0.5f) * 2 * maxLeanAngle;
            leaning->transform().SetLocalRotation(glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1)));
        }
        co_await NextFrame{};
    }
}

void CharacterAnimator::StopLean() {
    if (leanRoutine_) StopRoutine(leanRoutine_);
    leanRoutine_ = {};
}

}  // namespace gb::cars
