#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/di/Lazy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/damagers/DamagerType.h"
#include "game/damagers/MinePool.h"
#include "game/damagers/MinePoolsSettings.h"
#include "game/damagers/ParticleType.h"
#include "game/tools/Event.h"
#include "game/weapons/AttackClipLink.h"
#include "game/weapons/DamagerWeapon.h"

namespace gb::damagers {
class DespawnParticlePool;
class Mine;
}  // namespace gb::damagers

namespace gb::specialweapons {

// A weapon that throws pooled mines. At the attack clip's start marker the mine shown on the
// car (viewBullet) vanishes and the kind throws its mines; at most maxAmount of them lie in the
// arena, so one more sets off the oldest first. A mine that explodes leaves its blast and goes
// back to its pool; the weapon's own going returns every mine still lying.
class MinethrowerWeapon : public weapons::DamagerWeapon<damagers::MinePool> {
public:
    damagers::DamagerType damagerType = damagers::DamagerType::TurtleMine;
    engine::scene::Ref<engine::scene::GameObject> viewBullet;
    float distance = 1;
    int maxAmount = 5;
    damagers::ParticleType particleType = damagers::ParticleType::Mine;  // the blast
    float fallTime = 0.3f;                                               // seconds for viewBullet to grow back

    template <class V>
    static void Reflect(V& v) {
        Weapon::Reflect(v);
        v("damagerType", &MinethrowerWeapon::damagerType);
        v("viewBullet", &MinethrowerWeapon::viewBullet);
        v("distance", &MinethrowerWeapon::distance);
        v("maxAmount", &MinethrowerWeapon::maxAmount);
        v("particleType", &MinethrowerWeapon::particleType);
        v("fallTime", &MinethrowerWeapon::fallTime);
    }

    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool CanAttack() const override;
    void EndAttack() override;

    // The mines lying in the arena (or on their way), oldest first.
    std::vector<damagers::Mine*> Mines() const;

protected:
    // Throws this kind's mines; it ends the attack when they are out.
    virtual void FireMines() = 0;
    // A mine from the pool at viewBullet, with this weapon's damage values, watched until it explodes.
    damagers::Mine& SpawnMine();

private:
    struct LiveMine {
        engine::scene::Ref<damagers::Mine> mine;
        tools::Event<damagers::Mine&>::Token explosion = 0;
    };

    void StartAttack();
    void OnMineExploded(damagers::Mine& mine);

    engine::di::Lazy<damagers::DespawnParticlePool> particlePool_;
    weapons::AttackClipLink clip_;
    bool ready_ = false;
    std::vector<LiveMine> mines_;
    engine::tween::Tween viewGrowth_;
    engine::scene::Ref<combat::Entity> entity_;
    tools::Event<const combat::Hit&>::Token deathSubscription_ = 0;
};

}  // namespace gb::specialweapons
