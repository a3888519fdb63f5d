#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/attacks/Attacker.h"
#include "game/attacks/StandardAttackResolver.h"
#include "game/combat/DamageType.h"
#include "game/damagers/BulletPool.h"
#include "game/damagers/BulletPoolsSettings.h"
#include "game/weapons/AttackClipLink.h"
#include "game/weapons/DamagerWeapon.h"

namespace gb::specialweapons {

// The rhino's stomp: at the attack clip's start marker the ring on the floor springs out from
// nothing and everything inside the locator's circle is struck once; the clip's end marker
// ends the attack.
class RhinoWeapons : public weapons::DamagerWeapon<damagers::BulletPool> {
public:
    engine::scene::Ref<engine::render::ParticleSystem> impactFx;  // optional
    engine::scene::Ref<attacks::StandardAttackResolver> attackResolver;
    engine::scene::Ref<attacks::Attacker> attacker;
    combat::DamageType damageType = combat::DamageType::Normal;
    engine::scene::Ref<engine::scene::GameObject> viewCircle;  // optional
    float animationTime = 0.3f;
    engine::tween::Ease ease = engine::tween::Ease::OutQuad;

    template <class V>
    static void Reflect(V& v) {
        Weapon::Reflect(v);
        v("impactFx", &RhinoWeapons::impactFx);
        v("attackResolver", &RhinoWeapons::attackResolver);
        v("attacker", &RhinoWeapons::attacker);
        v("damageType", &RhinoWeapons::damageType);
        v("viewCircle", &RhinoWeapons::viewCircle);
        v("animationTime", &RhinoWeapons::animationTime);
        v("ease", &RhinoWeapons::ease);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool CanAttack() const override;

    int Stomps() const { return stomps_; }

private:
    void StartAttack();

    weapons::AttackClipLink clip_;
    bool ready_ = false;
    int stomps_ = 0;
    engine::tween::Tween ring_;
};

}  // namespace gb::specialweapons
