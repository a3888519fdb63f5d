#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/di/Lazy.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Ref.h"
#include "game/attacks/Attacker.h"
#include "game/attacks/SingleAttackResolver.h"
#include "game/attacks/SingleSphereLocator.h"
#include "game/combat/DamageType.h"
#include "game/combat/IHittable.h"
#include "game/weapons/Weapon.h"

namespace gb::spawning {
class ICharacterViewsProvider;
}

namespace gb::specialweapons {

// The frog's tongue. An attack shoots it out by growing its one blend shape, steering toward the
// best-aligned car within homingRange degrees and reach; the first car its tip touches takes a
// harmless Lightning hit (a stun) and is pulled back with the tongue, then flung away from the
// frog by the main attack. The tongue points along its object's -right axis. The pull stops
// holdDistance from the frog's centre: a catch dragged onto the frog would stay stuck inside it.
class FrogWeapon : public weapons::Weapon {
public:
    static constexpr float MaxBlendshapeWeight = engine::render::SkinnedMeshRenderer::kMaxWeight;

    float shootSpeed = 400;  // blend-shape weight per second
    engine::scene::Ref<engine::render::SkinnedMeshRenderer> tongueSmr;
    engine::scene::Ref<attacks::SingleSphereLocator> locator;
    engine::scene::Ref<attacks::SingleAttackResolver> attackResolver;  // strikes with tongueAttacker
    engine::scene::Ref<attacks::Attacker> tongueAttacker;
    engine::scene::Ref<attacks::Attacker> mainAttacker;
    combat::DamageType damageType = combat::DamageType::Normal;
    float homingRange = 15;  // degrees either side of the tongue
    float directionLerpFactor = 0.05f;
    // Ground distance from the frog's centre: a 2.5-long car held nose to nose just clears it.
    float holdDistance = 2.55f;

    template <class V>
    static void Reflect(V& v) {
        Weapon::Reflect(v);
        v("shootSpeed", &FrogWeapon::shootSpeed);
        v("tongueSmr", &FrogWeapon::tongueSmr);
        v("locator", &FrogWeapon::locator);
        v("attackResolver", &FrogWeapon::attackResolver);
        v("tongueAttacker", &FrogWeapon::tongueAttacker);
        v("mainAttacker", &FrogWeapon::mainAttacker);
        v("damageType", &FrogWeapon::damageType);
        v("homingRange", &FrogWeapon::homingRange);
        v("directionLerpFactor", &FrogWeapon::directionLerpFactor);
        v("holdDistance", &FrogWeapon::holdDistance);
    }

    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    bool CanAttack() const override;
    void Attack() override;
    void StopAttack() override;

    // The tongue's reach at full weight.
    float TongueLength() const { return tongueLength_; }
    float CurrentBlendShapeWeight() const { return currentBlendShapeWeight_; }
    bool IsShooting() const { return phase_ != Phase::Idle; }
    // The tongue's tip at the current weight.
    glm::vec3 Tip() const;
    // The receivers the tongue holds while it pulls them in.
    const std::vector<engine::scene::Ref<combat::IHittable>>& CapturedCarHittables() const {
        return capturedCarHittables_;
    }

private:
    enum class Phase { Idle, Extending, Retracting };

    void ApplyWeight();
    // Turns the tongue a little toward the chosen target, if there is one.
    void Steer();
    // One physics step of the extension; false once the tongue starts coming back.
    bool Extend(float step);
    void Retract(float step);
    // Moves the catch toward the tip, never nearer the frog than holdDistance nor outward.
    void Pull(engine::scene::Transform& held) const;
    void Finish();
    void Reset();

    engine::di::Lazy<spawning::ICharacterViewsProvider> characterViewsProvider_;
    bool ready_ = false;
    Phase phase_ = Phase::Idle;
    float tongueLength_ = 0;
    float tongueSqrLength_ = 0;
    float minRangeCos_ = 1;
    float currentBlendShapeWeight_ = 0;
    engine::scene::Transform* tongueTransform_ = nullptr;
    glm::quat initialLocalRotation_{1, 0, 0, 0};
    std::vector<engine::scene::Ref<combat::IHittable>> capturedCarHittables_;
};

}  // namespace gb::specialweapons
