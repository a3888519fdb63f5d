#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/cars/CharacterAnimation.h"
#include "game/movement/ILeanAnimator.h"
#include "game/weapons/IWeaponAnimator.h"

namespace gb::cars {

// Plays a car's animations on one layer: the drive blend, and the one-shot attack and death
// clips whose markers tell the weapon when to fire and when the attack is over. Clips run on
// game time. While the drive blend plays, the lean routine follows `leanCoef01` (written by
// the movement every frame) and rolls `body` toward the turn.
class CharacterAnimator : public engine::scene::Behaviour,
                          public movement::ILeanAnimator,
                          public weapons::IWeaponAnimator {
public:
    static constexpr const char* kDriveClip = "Drive";

    CharacterAnimation attack;
    CharacterAnimation death;
    engine::scene::Ref<engine::scene::GameObject> body;  // optional: the part that leans
    float maxLeanAngle = 6;                              // degrees of roll at full lean
    float leanCoef01 = 0.5f;                             // 0 full left, 0.5 straight, 1 full right

    template <class V>
    static void Reflect(V& v) {
        v("attack", &CharacterAnimator::attack);
        v("death", &CharacterAnimator::death);
        v("body", &CharacterAnimator::body);
        v("maxLeanAngle", &CharacterAnimator::maxLeanAngle);
    }

    CharacterAnimator();

    // Plays the drive blend unless a one-shot clip is playing.
    virtual void Move();
    // Plays the attack clip from its start, unless it is already playing; false when it
    // did not start (then no callback of this attack will come).
    bool Attack() override;
    void Death();
    // Stops every animation and hides the animator's object.
    void Stop();

    // The clip on the layer: kDriveClip, a one-shot clip's name, or empty.
    const std::string& CurrentClip() const { return currentClip_; }
    bool IsPlayingOneShot() const { return oneShotPlaying_; }

    float LeanCoef01() const override { return leanCoef01; }
    void SetLeanCoef01(float value) override { leanCoef01 = value; }
    tools::Event<>& AttackStarted() override { return attack.OnStart; }
    tools::Event<>& AttackEnded() override { return attack.OnEnd; }

private:
    bool Play(CharacterAnimation& clip);
    engine::scene::Routine PlayOneShot(CharacterAnimation& clip);
    engine::scene::Routine Lean();
    void StopLean();

    std::string currentClip_;
    bool oneShotPlaying_ = false;
    engine::scene::RoutineHandle clipRoutine_;
    engine::scene::RoutineHandle leanRoutine_;
};

}  // namespace gb::cars
