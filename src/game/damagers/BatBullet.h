#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/damagers/Bullet.h"

namespace gb::engine::path {
class PathCreator;
}

namespace gb::damagers {

// The bat: flies along a path that hangs on its car (out and back), strikes on the way and
// stops at the first receiver it reaches; at the end of the path it simply disappears,
// without an impact effect.
class BatBullet : public Bullet {
public:
    float rotationSpeed = 1;                                      // degrees per second of the spinning part
    engine::scene::Ref<engine::scene::GameObject> rotationPoint;  // spun about its own up axis

    template <class V>
    static void Reflect(V& v) {
        Bullet::Reflect(v);
        v("rotationSpeed", &BatBullet::rotationSpeed);
        v("rotationPoint", &BatBullet::rotationPoint);
    }

    DamagerType Type() const override { return DamagerType::Bat; }

    // Starts along `path` from its beginning. Launched without a path (by a direction alone, or
    // once the path is gone) the bat disappears at its next step.
    void Fly(engine::path::PathCreator& path);
    using Bullet::Fly;
    float distanceTravelled() const { return distanceTravelled_; }

protected:
    void FlightStep(float step) override;

private:
    engine::scene::Ref<engine::path::PathCreator> pathCreator_;
    float distanceTravelled_ = 0;
};

}  // namespace gb::damagers
