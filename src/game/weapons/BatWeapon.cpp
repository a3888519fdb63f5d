/*
 * Fires two bats at once, one along each path, and refuses another attack until both are back.
 * StartAttack spawns the pair, clears the arrival flags and launches them; each bat's stop event
 * leads to OnBatBack, which sets that side's flag. The resting bat model is hidden for the flight
 * and shown again after the second return.
 */
#include "game/weapons/BatWeapon.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/path/PathCreator.h"
#include "engine/render/ParticleSystem.h"
#include "game/damagers/BatBullet.h"

namespace gb::weapons {

void BatWeapon::Awake() {
    // A missing path is only logged here, since CanAttack then stays false.
    RangedWeapon::Awake();
    for (const auto* path : {&leftPathCreator, &rightPathCreator})
        if (!path->get())
            engine::core::Log::Error("BatWeapon of '" + CarName() + "' has no " +
                                     (path == &leftPathCreator ? "leftPathCreator" : "rightPathCreator") +
                                     ": the car drives but never attacks");
}

bool BatWeapon::CanAttack() const {
    return !IsLocked() && isLeftArrived_ && isRightArrived_ && leftPathCreator && rightPathCreator;
}

void BatWeapon::StartAttack() {
    if (!isActiveAndEnabled()) return;
    auto* left = leftPathCreator.get();
    auto* right = rightPathCreator.get();
    if (!left || !right) throw InvalidOperationError("BatWeapon of '" + CarName() + "' needs both of its paths");
    // A path whose points make no curve is reported before any bat leaves.
    left->path();
    right->path();
    AddShot();
    // The right bat starts on the right of the shoot point, the left one on its left.
    damagers::BatBullet& rightBat = SpawnBat(Side::Right);
    // Both bats are spawned before the flags are cleared, so a throw from SpawnBat leaves the
    // weapon able to attack again.
    damagers::BatBullet& leftBat = SpawnBat(Side::Left);
    isLeftArrived_ = false;
    isRightArrived_ = false;
    // The flags are already false here, so a bat that stops at once still counts as returned.
    Launch(leftBat, *left, Side::Left);
    Launch(rightBat, *right, Side::Right);
    if (auto* flash = muzzle.get()) flash->Play();
    if (auto* resting = viewBullet.get()) resting->SetActive(false);
}

glm::vec3 BatWeapon::ShootPosition() const {
    auto* from = shootPoint.get();
    return (from ? from->transform() : transform()).position();
}

damagers::BatBullet& BatWeapon::SpawnBat(Side side) {
    damagers::Bullet& bullet = SpawnBullet();
    auto* bat = dynamic_cast<damagers::BatBullet*>(&bullet);
    if (!bat) {
        // The wrong bullet goes back to its pool before the throw, or it would stay spawned with
        // nobody flying it.
        DamagerPool().Despawn(bullet.Key(), bullet);
        throw InvalidOperationError("BatWeapon of '" + CarName() + "' got a bullet that is no bat from pool " +
                                    bullet.Key().ToString());
    }
    // The offset runs along the world x axis, not the weapon's own. With a shoot point at x = 2
    // and a distance of 0.5, the right bat starts at 2.5 and the left at 1.5.
    const glm::vec3 right(1, 0, 0);
    const float offset = side == Side::Right ? distanceBetweenBullets : -distanceBetweenBullets;
    bat->transform().SetPosition(ShootPosition() + right * offset);
    return *bat;
}

void BatWeapon::Launch(damagers::BatBullet& bat, engine::path::PathCreator& path, Side side) {
    // The handler needs its own token, which Subscribe returns only after the handler is made, so
    // both share it through this pointer.
    auto subscription = std::make_shared<tools::Event<damagers::Bullet&>::Token>(0);
    // The weapon may be destroyed while a bat is flying; the reference then yields null and the
    // return is ignored.
    engine::scene::Ref<BatWeapon> self(this);
    *subscription = bat.OnStop().Subscribe([self, subscription, side](damagers::Bullet& stopped) {
        // Each subscription serves one flight; left in place, it would fire again when the same
        // bat is reused.
        stopped.OnStop().Unsubscribe(*subscription);
        if (auto* weapon = self.get()) weapon->OnBatBack(side);
    });
    bat.Fly(path);
}

void BatWeapon::OnBatBack(Side side) {
    (side == Side::Left ? isLeftArrived_ : isRightArrived_) = true;
    // The first bat back only sets its flag; the second finds both true and brings the model back.
    if (isLeftArrived_ && isRightArrived_)
        if (auto* resting = viewBullet.get()) resting->SetActive(true);
}

}  // namespace gb::weapons
