/*
 * Turns accepted hits into velocity changes on the object's rigid body, which Body() finds once
 * and then remembers weakly.
 */
#include "game/combat/Pushable.h"

#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace gb::combat {

void Pushable::Start() {
    Body();
    linkedHittables_.clear();
    for (IHittable* hittable : gameObject().GetComponents<IHittable>())
        if (hittable != this) linkedHittables_.push_back(hittable);
}

bool Pushable::CanInteract(const Hit& hit) const {
    const IHittable* mine = owner_.get();
    // Two nulls compare equal, so a receiver without an owner also ignores hits without one.
    return mine != hit.owner;
}

void Pushable::TakeHit(const Hit& hit) {
    onHit_.Invoke(hit);
    if (hit.impact == 0) return;
    // Impact 4 with impactCoef 0.5 adds a change of 2 along the direction.
    if (engine::physics::Rigidbody* body = Body())
        body->AddForceAtPosition(hit.direction * (hit.impact * impactCoef), hit.hitPoint,
                                 engine::physics::ForceMode::VelocityChange);
}

engine::physics::Rigidbody* Pushable::Body() {
    if (!rb_) rb_.Reset(gameObject().GetComponent<engine::physics::Rigidbody>());
    return rb_.get();
}

}  // namespace gb::combat
