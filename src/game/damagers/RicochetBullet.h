#pragma once
#include "engine/scene/Ref.h"
#include "game/attacks/Locator.h"
#include "game/damagers/Bullet.h"

namespace gb::damagers {

// A bullet that, on a hit, sends a new ricochet bullet on to another live entity that its
// ricochet locator finds and that it could hurt (not one it just hit, nor its own car's),
// up to `numberOfRicochets` times along one chain. The new bullet carries this one's damage
// without its push.
class RicochetBullet : public Bullet {
public:
    engine::scene::Ref<attacks::Locator> ricochetLocator;
    int numberOfRicochets = 1;

    template <class V>
    static void Reflect(V& v) {
        Bullet::Reflect(v);
        v("ricochetLocator", &RicochetBullet::ricochetLocator);
        v("numberOfRicochets", &RicochetBullet::numberOfRicochets);
    }

    DamagerType Type() const override { return DamagerType::Ricochet; }
    void Reinitialize(const DamagerReinitializingInfo& info) override;

    // Bounces made so far along this bullet's chain.
    int ricochets() const { return ricochets_; }

protected:
    void ProcessAttack(const attacks::AttackResult& result) override;

private:
    void Bounce(const attacks::AttackResult& result);

    int ricochets_ = 0;
};

}  // namespace gb::damagers
