#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/di/Lazy.h"
#include "engine/scene/Routine.h"
#include "game/specialweapons/MinethrowerWeapon.h"

namespace gb::arena {
class RoundBounds;
}

namespace gb::specialweapons {

// Throws a ring of bananasPerShoot bananas around the car, one every delayBetweenThrowing
// seconds, led by the car's own motion and kept inside the arena's circle.
class MonkeyWeapon : public MinethrowerWeapon {
public:
    int bananasPerShoot = 3;
    float delayBetweenThrowing = 0.2f;  // seconds
    float velocityCorrectionCoef = 1;

    template <class V>
    static void Reflect(V& v) {
        MinethrowerWeapon::Reflect(v);
        v("bananasPerShoot", &MonkeyWeapon::bananasPerShoot);
        v("delayBetweenThrowing", &MonkeyWeapon::delayBetweenThrowing);
        v("velocityCorrectionCoef", &MonkeyWeapon::velocityCorrectionCoef);
    }

    void Inject(engine::di::Injector& in) override;

    // Where one ring of bananas lands: evenly round the weapon from a random first angle, moved
    // on by the car's motion during a jump of `jumpDuration` seconds, clamped into the arena.
    std::vector<glm::vec3> LandPoints(float jumpDuration);

protected:
    void FireMines() override;

private:
    engine::scene::Routine Throw();

    engine::di::Lazy<arena::RoundBounds> roundBounds_;
};

}  // namespace gb::specialweapons
