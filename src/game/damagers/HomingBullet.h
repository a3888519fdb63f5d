#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/damagers/Bullet.h"
#include "game/damagers/IDamagerTargets.h"

namespace gb::damagers {

// A bullet that grows in as it leaves and, when homing, steers toward the nearest other
// car that comes within `radius` on the ground.
class HomingBullet : public Bullet {
public:
    float radius = 3;
    float stirringForce = 1;  // how far the heading may turn per second, as a vector step
    bool isHoming = false;
    float animationTime = 0.3f;
    engine::tween::Ease ease = engine::tween::Ease::OutQuad;

    template <class V>
    static void Reflect(V& v) {
        Bullet::Reflect(v);
        v("radius", &HomingBullet::radius);
        v("stirringForce", &HomingBullet::stirringForce);
        v("isHoming", &HomingBullet::isHoming);
        v("animationTime", &HomingBullet::animationTime);
        v("ease", &HomingBullet::ease);
    }

    void Inject(engine::di::Injector& in) override;

    void Fly(const glm::vec3& direction) override;
    void Stop() override;

protected:
    void Move(float step) override;

private:
    // The heading this step wants: toward the nearest other live car within reach, else on.
    glm::vec3 DesiredDirection();

    engine::di::Lazy<IDamagerTargets> characterViewsProvider_;
    engine::tween::Tween growth_;
};

}  // namespace gb::damagers
