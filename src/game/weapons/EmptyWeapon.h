#pragma once
#include "game/damagers/BulletPool.h"
#include "game/damagers/BulletPoolsSettings.h"
#include "game/weapons/AttackClipLink.h"
#include "game/weapons/DamagerWeapon.h"

namespace gb::weapons {

// A weapon that strikes with nothing: the car only plays its attack clip. The attack still
// ends at the clip's end marker, so the car drives on afterwards.
class EmptyWeapon : public DamagerWeapon<damagers::BulletPool> {
public:
    template <class V>
    static void Reflect(V& v) {
        Weapon::Reflect(v);
    }

    void Start() override;
    void OnDestroy() override;

private:
    AttackClipLink clip_;
};

}  // namespace gb::weapons
