#pragma once

namespace gb::combat {
class Entity;
}

namespace gb::damagers {

// What a damager knows of the car that released it. The car's view implements it, so the
// damagers sit below the cars.
class IDamagerOwner {
public:
    virtual ~IDamagerOwner() = default;

    // The car's entity, on the car's root: the owner of every attack the damager makes.
    virtual combat::Entity& Entity() const = 0;
    virtual bool IsPlayer() const = 0;
};

}  // namespace gb::damagers
