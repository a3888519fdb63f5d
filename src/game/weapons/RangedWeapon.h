#pragma once
#include <glm/vec3.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "game/damagers/BulletPool.h"
#include "game/damagers/BulletPoolsSettings.h"
#include "game/damagers/DamagerType.h"
#include "game/weapons/AttackClipLink.h"
#include "game/weapons/DamagerWeapon.h"
#include "game/weapons/FireStrategy.h"

namespace gb::damagers {
class Bullet;
}

namespace gb::weapons {

// A weapon that shoots pooled bullets. At the attack clip's start marker it fires one volley:
// a bullet along each direction of its fire strategy, flattened to the ground, from
// shootPoint (or the weapon itself). The clip's end marker ends the attack.
class RangedWeapon : public DamagerWeapon<damagers::BulletPool> {
public:
    engine::scene::Ref<FireStrategy> fireStrategy;
    engine::scene::Ref<engine::scene::GameObject> shootPoint;   // optional
    engine::scene::Ref<engine::render::ParticleSystem> muzzle;  // optional

    template <class V>
    static void Reflect(V& v) {
        Weapon::Reflect(v);
        v("fireStrategy", &RangedWeapon::fireStrategy);
        v("shootPoint", &RangedWeapon::shootPoint);
        v("muzzle", &RangedWeapon::muzzle);
    }

    // The kind of bullet, which picks the pool it comes from.
    virtual damagers::DamagerType DamagerType() const = 0;
    // Volleys fired so far.
    int Shots() const { return shots_; }

    void Start() override;
    void OnDestroy() override;

protected:
    // One volley. A hidden weapon (its car has died) fires nothing.
    virtual void StartAttack();
    // Counts one volley.
    void AddShot() { ++shots_; }
    // The fire strategy; InvalidOperationError names the weapon when it has none.
    FireStrategy& Strategy() const;
    void FireBullet(glm::vec3 direction);
    virtual damagers::Bullet& SpawnBullet();

private:
    AttackClipLink clip_;
    int shots_ = 0;
};

}  // namespace gb::weapons
