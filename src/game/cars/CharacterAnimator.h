#pragma once
#include <string>

#include "engine/anim/LinearMixer.h"
#include "engine/scene/Behaviour.h"
#include "game/cars/CharacterAnimation.h"
#include "game/movement/ILeanAnimator.h"
#include "game/weapons/IWeaponAnimator.h"

namespace gb::engine::anim {
class AnimationLayer;
class AnimationPlayer;
}  // namespace gb::engine::anim

namespace gb::cars {

// Plays a car's animations on the first layer of its animation component (an AnimationPlayer on
// the same object, added when the template has none): the drive mixer blended by lean, and the
// one-shot attack and death clips whose markers tell the weapon when to fire and when the attack is
// over. Clips run on game time in the engine's animation stage. While the drive mixer plays, the
// animator leans: every frame it hands the mixer `leanCoef01` (written by the movement) as its parameter.
//   { "type": "CharacterAnimator", "attack": { "clip": "Animations/CarAttack" },
//     "death": { "clip": "Animations/CarDeath" },
//     "drive": { "clips": [ { "clip": "Animations/CarDriveLeft", "threshold": 0 }, ... ] } }
class CharacterAnimator : public engine::scene::Behaviour,
                          public movement::ILeanAnimator,
                          public weapons::IWeaponAnimator {
public:
    static constexpr const char* kDriveClip = "Drive";

    CharacterAnimation attack;
    CharacterAnimation death;
    engine::anim::LinearMixer drive;
    float leanCoef01 = 0.5f;  // 0 full left, 0.5 straight, 1 full right

    template <class V>
    static void Reflect(V& v) {
        v("attack", &CharacterAnimator::attack);
        v("death", &CharacterAnimator::death);
        v("drive", &CharacterAnimator::drive);
    }

    CharacterAnimator();

    void Awake() override;
    void Update() override;

    // Plays the drive mixer unless a one-shot clip is playing.
    virtual void Move();
    // Plays the attack clip from its start, unless it is already the layer's clip; false when it
    // did not start (then no callback of this attack will come).
    bool Attack() override;
    void Death();
    // Stops every animation and hides the animator's object.
    void Stop();
    // Plays a one-shot animation (this animator's own, or one that outlives it) from its start and
    // installs its callbacks, unless its clip is already the layer's; false when it did not start.
    bool Play(CharacterAnimation& animation);

    // The layer's clip: kDriveClip, a one-shot clip's name (also once it ended), or empty.
    const std::string& CurrentClip() const;
    bool IsPlayingOneShot() const;
    // The animation component, once the animator is awake.
    engine::anim::AnimationPlayer& Animation() const { return *player_; }

    float LeanCoef01() const override { return leanCoef01; }
    void SetLeanCoef01(float value) override { leanCoef01 = value; }
    tools::Event<>& AttackStarted() override { return attack.OnStart; }
    tools::Event<>& AttackEnded() override { return attack.OnEnd; }

private:
    void PlayDrive();
    void OnMarker(const engine::anim::ClipMarker& marker);
    void OnClipEnd();
    void FireStart(CharacterAnimation& animation);
    void FireEnd(CharacterAnimation& animation);

    engine::anim::AnimationPlayer* player_ = nullptr;
    engine::anim::AnimationLayer* body_ = nullptr;
    CharacterAnimation* playing_ = nullptr;  // the one-shot animation whose callbacks are due
    bool started_ = false;
    bool ended_ = false;
    bool leaning_ = false;
};

}  // namespace gb::cars
