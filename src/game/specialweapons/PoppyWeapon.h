#pragma once
#include "engine/anim/AnimationController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/attacks/Attacker.h"
#include "game/attacks/StandardAttackResolver.h"
#include "game/combat/DamageType.h"
#include "game/tools/Event.h"
#include "game/weapons/Weapon.h"

namespace gb::specialweapons {

// The poppy's ghostly hands. An attack shows them, fires the hands controller's "Smash" trigger
// and strikes with both hands on every frame the controller is in "Arms_Smash"; afterwards the
// hands dissolve away again, and the attack ends once "Recoil" is over.
class PoppyWeapon : public weapons::Weapon {
public:
    static constexpr const char* kSmashTrigger = "Smash";
    static constexpr const char* kSmashState = "Arms_Smash";
    static constexpr const char* kRecoilState = "Recoil";
    static constexpr const char* kDissolve = "Dissolve";

    engine::scene::Ref<engine::anim::AnimationController> handsAnimator;
    engine::scene::Ref<attacks::StandardAttackResolver> leftAttackResolver;
    engine::scene::Ref<attacks::StandardAttackResolver> rightAttackResolver;
    engine::scene::Ref<attacks::Attacker> leftAttacker;
    engine::scene::Ref<attacks::Attacker> rightAttacker;
    combat::DamageType damageType = combat::DamageType::Normal;
    engine::scene::Ref<engine::render::MeshRenderer> leftHandMeshRenderer;
    engine::scene::Ref<engine::render::MeshRenderer> rightHandMeshRenderer;
    float dissolveMinValue = 0;  // fully shown
    float dissolveMaxValue = 1;
    float dissolveHideValue = 0.8f;
    float dissolveDuration = 0.4f;
    engine::tween::Ease dissolveEase = engine::tween::Ease::Linear;
    float delayBeforeDissolve = 0.3f;  // seconds

    template <class V>
    static void Reflect(V& v) {
        Weapon::Reflect(v);
        v("handsAnimator", &PoppyWeapon::handsAnimator);
        v("leftAttackResolver", &PoppyWeapon::leftAttackResolver);
        v("rightAttackResolver", &PoppyWeapon::rightAttackResolver);
        v("leftAttacker", &PoppyWeapon::leftAttacker);
        v("rightAttacker", &PoppyWeapon::rightAttacker);
        v("damageType", &PoppyWeapon::damageType);
        v("leftHandMeshRenderer", &PoppyWeapon::leftHandMeshRenderer);
        v("rightHandMeshRenderer", &PoppyWeapon::rightHandMeshRenderer);
        v("dissolveMinValue", &PoppyWeapon::dissolveMinValue);
        v("dissolveMaxValue", &PoppyWeapon::dissolveMaxValue);
        v("dissolveHideValue", &PoppyWeapon::dissolveHideValue);
        v("dissolveDuration", &PoppyWeapon::dissolveDuration);
        v("dissolveEase", &PoppyWeapon::dissolveEase);
        v("delayBeforeDissolve", &PoppyWeapon::delayBeforeDissolve);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool CanAttack() const override;
    void Attack() override;

    // Hand strikes resolved so far (each resolves both hands).
    int Strikes() const { return strikes_; }

private:
    engine::scene::Routine Smash();
    // Dissolves both hands from dissolveMinValue to dissolveMaxValue, then leaves them at dissolveHideValue.
    void StartHiding();
    void SetDissolve(float value);
    bool InState(const char* state) const;

    bool ready_ = false;
    int strikes_ = 0;
    engine::tween::Tween dissolve_;
    engine::scene::Ref<combat::Entity> entity_;
    tools::Event<const combat::Hit&>::Token deathSubscription_ = 0;
};

}  // namespace gb::specialweapons
