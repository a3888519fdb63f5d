#pragma once

namespace gb::engine::scene {
class Transform;
}

namespace gb::combat {

struct Hit;

// Anything an attack can reach. The attacker asks both questions and calls TakeHit only when
// both answers are yes; it learns CanInteract alone, so a receiver that interacts but refuses
// the hit (immune, recently hit) still stops a bullet.
class IHittable {
public:
    virtual ~IHittable() = default;
    // False for attacks made on this receiver's own side (its owner's).
    virtual bool CanInteract(const Hit& hit) const = 0;
    // False while this receiver does not accept hits.
    virtual bool CanTakeHit(const Hit& hit) const = 0;
    virtual void TakeHit(const Hit& hit) = 0;
    virtual engine::scene::Transform& Transform() = 0;
};

}  // namespace gb::combat
