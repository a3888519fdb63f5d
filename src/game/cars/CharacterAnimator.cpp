/*
 * Plays the drive blend and the one-shot attack and death clips on layer 0 of an animation player.
 * Play notes the one-shot in playing_, and the layer's marker and end callbacks are passed on to
 * that animation's OnStart and OnEnd. Awake has to run first, because without body_ nothing plays.
 */
#include "game/cars/CharacterAnimator.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/scene/GameObject.h"

namespace gb::cars {

namespace {
constexpr std::string_view kOnStart = "OnStart";
constexpr std::string_view kOnEnd = "OnEnd";
}  // namespace

// These names and lengths stay in force when no clip is loaded; otherwise Awake overwrites them
// from the clip.
CharacterAnimator::CharacterAnimator() {
    attack.name = "Attack";
    death.name = "Death";
    death.length = 1;
    drive.name = kDriveClip;
}

void CharacterAnimator::Awake() {
    player_ = gameObject().GetComponent<engine::anim::AnimationPlayer>();
    if (!player_) player_ = &gameObject().AddComponent<engine::anim::AnimationPlayer>();
    body_ = &player_->layer(0);
    body_->onMarker = [this](const engine::anim::AnimationClip&, const engine::anim::ClipMarker& marker) {
        OnMarker(marker);
    };
    body_->onEnd = [this](const engine::anim::AnimationClip&) { OnClipEnd(); };
    attack.TakeTimingFromClip();
    death.TakeTimingFromClip();
}

const std::string& CharacterAnimator::CurrentClip() const {
    static const std::string kNone;
    return body_ ? body_->CurrentName() : kNone;
}

bool CharacterAnimator::IsPlayingOneShot() const {
    return body_ && body_->IsPlaying() && body_->CurrentClip();
}

void CharacterAnimator::Move() {
    if (!body_ || IsPlayingOneShot() || !isActiveAndEnabled()) return;
    PlayDrive();
}

void CharacterAnimator::PlayDrive() {
    playing_ = nullptr;
    body_->Play(drive);
    leaning_ = true;
    drive.parameter = leanCoef01;
}

bool CharacterAnimator::Attack() {
    return Play(attack);
}

void CharacterAnimator::Death() {
    Play(death);
}

void CharacterAnimator::Stop() {
    leaning_ = false;
    // Cleared before the player stops, so an end callback arriving from that call finds nothing to
    // report.
    playing_ = nullptr;
    if (player_) player_->Stop();
    gameObject().SetActive(false);
}

bool CharacterAnimator::Play(CharacterAnimation& animation) {
    if (!body_ || !isActiveAndEnabled()) return false;
    // The same clip still on the layer is not restarted, and its callbacks keep belonging to the
    // first request.
    if (body_->CurrentClip() && body_->CurrentName() == animation.name) return false;
    leaning_ = false;
    body_->Stop();
    // Set before the layer plays, so a callback made during that call already sees the new
    // animation and cleared flags.
    playing_ = &animation;
    started_ = false;
    ended_ = false;
    body_->Play(animation.Playable());
    if (playing_ == &animation && !animation.HasMarker(kOnStart)) FireStart(animation);
    return true;
}

void CharacterAnimator::FireStart(CharacterAnimation& animation) {
    // Marked before invoking: a callback may play another animation, which clears the flags, and
    // marking afterwards would spoil them for it.
    started_ = true;
    animation.OnStart.Invoke();
}

void CharacterAnimator::FireEnd(CharacterAnimation& animation) {
    ended_ = true;
    animation.OnEnd.Invoke();
}

void CharacterAnimator::OnMarker(const engine::anim::ClipMarker& marker) {
    if (!playing_) return;
    if (marker.name == kOnStart && !started_) FireStart(*playing_);
    // A callback may have played something else.
    if (playing_ && marker.name == kOnEnd && !ended_) FireEnd(*playing_);
}

void CharacterAnimator::OnClipEnd() {
    CharacterAnimation* finished = playing_;
    if (!finished) return;
    // Covers a clip without an "OnEnd" marker, or one whose marker has not fired: a 0.5 s attack
    // with no marker ends here, at 0.5 s.
    if (!ended_) FireEnd(*finished);
    // The end callback may have started another animation, such as the death; the layer is then
    // left to it.
    if (playing_ != finished) return;
    playing_ = nullptr;
    // A finished attack hands the layer back to the drive mixer; a death keeps its last pose.
    if (finished == &attack && isActiveAndEnabled()) PlayDrive();
}

void CharacterAnimator::Update() {
    if (leaning_) drive.parameter = leanCoef01;
}

}  // namespace gb::cars
