#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/combat/Entity.h"
#include "game/combat/Hit.h"
#include "game/combat/IHittable.h"
#include "game/tools/Event.h"

namespace gb::engine::physics {
class Rigidbody;
}

namespace gb::combat {

// The push receiver of a car, on the object of its rigid body. A hit with an impact changes
// the body's velocity at the hit point by direction x impact x impactCoef, whatever the
// body's mass. Ignores its owner's attacks, like the car's entity.
class Pushable : public engine::scene::Behaviour, public IHittable {
public:
    float impactCoef = 1;

    template <class V>
    static void Reflect(V& v) {
        v("impactCoef", &Pushable::impactCoef);
        v("owner", &Pushable::owner_);
    }

    void Start() override;

    bool CanInteract(const Hit& hit) const override;
    bool CanTakeHit(const Hit&) const override { return canBePushed_; }
    void TakeHit(const Hit& hit) override;
    engine::scene::Transform& Transform() override { return transform(); }

    // The car's entity; held weakly, so once it is destroyed this receiver has no owner.
    Entity* owner() const { return owner_.get(); }
    void SetOwner(Entity* owner) { owner_.Reset(owner); }
    bool canBePushed() const { return canBePushed_; }
    void MakeInvulnerable() { canBePushed_ = false; }
    void MakeVulnerable() { canBePushed_ = true; }

    // Raised for every hit taken, before the push.
    tools::Event<const Hit&>& OnHit() { return onHit_; }
    // The other receivers on this object, known from the first frame on.
    const std::vector<IHittable*>& LinkedHittables() const { return linkedHittables_; }

private:
    // The object's body; looked up when first needed, since a car can be hit before its first frame.
    engine::physics::Rigidbody* Body();

    engine::scene::Ref<Entity> owner_;
    engine::scene::Ref<engine::physics::Rigidbody> rb_;
    std::vector<IHittable*> linkedHittables_;
    bool canBePushed_ = true;
    tools::Event<const Hit&> onHit_;
};

}  // namespace gb::combat
