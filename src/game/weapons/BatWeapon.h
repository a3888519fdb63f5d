#pragma once
#include "engine/path/PathCreator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/damagers/Bullet.h"
#include "game/weapons/RangedWeapon.h"

namespace gb::damagers {
class BatBullet;
}

namespace gb::weapons {

// The bat pair: each attack sends two bats out from beside the shoot point, the left one along
// leftPathCreator and the right one along rightPathCreator (paths hung on the car, out and
// back). While they are out the resting bats on the car (viewBullet) are hidden, and the
// weapon cannot attack again until both have come back, whatever its cooldown.
class BatWeapon : public RangedWeapon {
public:
    damagers::DamagerType damagerType = damagers::DamagerType::Bat;
    float distanceBetweenBullets = 1;
    engine::scene::Ref<engine::path::PathCreator> leftPathCreator;
    engine::scene::Ref<engine::path::PathCreator> rightPathCreator;
    engine::scene::Ref<engine::scene::GameObject> viewBullet;

    template <class V>
    static void Reflect(V& v) {
        RangedWeapon::Reflect(v);
        v("damagerType", &BatWeapon::damagerType);
        v("distanceBetweenBullets", &BatWeapon::distanceBetweenBullets);
        v("leftPathCreator", &BatWeapon::leftPathCreator);
        v("rightPathCreator", &BatWeapon::rightPathCreator);
        v("viewBullet", &BatWeapon::viewBullet);
    }

    damagers::DamagerType DamagerType() const override { return damagerType; }
    // Not locked, both bats are home, and both paths are there to fly along.
    bool CanAttack() const override;

    bool isLeftArrived() const { return isLeftArrived_; }
    bool isRightArrived() const { return isRightArrived_; }

    // A template without both paths is reported when the car is made, not at the first attack.
    void Awake() override;

protected:
    void StartAttack() override;

private:
    enum class Side { Left, Right };

    // Spawns the bat of one side beside the shoot point; it flies once launched.
    damagers::BatBullet& SpawnBat(Side side);
    void Launch(damagers::BatBullet& bat, engine::path::PathCreator& path, Side side);
    void OnBatBack(Side side);
    glm::vec3 ShootPosition() const;

    bool isLeftArrived_ = true;
    bool isRightArrived_ = true;
};

}  // namespace gb::weapons
