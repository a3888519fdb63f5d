#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Sequence.h"
#include "game/damagers/Damager.h"
#include "game/tools/Event.h"

namespace gb::damagers {

// A pooled mine. Thrown with Fly, it jumps to its spot spinning and growing; once there it
// shows its range marker and, from the next frame on, strikes every frame until something
// interacts, then explodes. Its weapon returns it to the pool.
class Mine : public Damager {
public:
    engine::scene::Ref<engine::scene::GameObject> circle;  // range marker, shown once landed
    float jumpPower = 1;
    float JumpDuration = 0.3f;
    float rotationAngle = 360;  // degrees turned during the jump, give or take rotationDelta
    float rotationDelta = 0.3f;
    float additionalSize = 0.3f;  // scale gained during the jump

    template <class V>
    static void Reflect(V& v) {
        Damager::Reflect(v);
        v("circle", &Mine::circle);
        v("jumpPower", &Mine::jumpPower);
        v("JumpDuration", &Mine::JumpDuration);
        v("rotationAngle", &Mine::rotationAngle);
        v("rotationDelta", &Mine::rotationDelta);
        v("additionalSize", &Mine::additionalSize);
    }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Also takes the info's rotation, shrinks to nothing and hides the range marker.
    void Reinitialize(const DamagerReinitializingInfo& info) override;

    void Fly(const glm::vec3& targetPosition);
    // Stops arming and flying and raises OnExplode; a mine explodes once per use.
    virtual void Explode();
    // Stops flying and forgets every OnArrive and OnExplode subscriber.
    void Disable();

    bool HasExploded() const { return exploded_; }
    tools::Event<>& OnArrive() { return onArrive_; }
    tools::Event<Mine&>& OnExplode() { return onExplode_; }

protected:
    virtual void OnMineArrive();

private:
    engine::scene::Routine Arm();

    engine::tween::Tween flight_;
    engine::scene::RoutineHandle arming_;
    bool exploded_ = false;
    tools::Event<> onArrive_;
    tools::Event<Mine&> onExplode_;
};

}  // namespace gb::damagers
