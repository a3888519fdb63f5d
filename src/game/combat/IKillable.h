#pragma once
#include "game/combat/Hit.h"
#include "game/combat/IHittable.h"
#include "game/tools/Event.h"

namespace gb::combat {

// A receiver with health that dies when it runs out.
class IKillable : public IHittable {
public:
    virtual int Health() const = 0;
    virtual int MaxHealth() const = 0;
    virtual bool IsDead() const = 0;
    // Raised once per life, with the lethal hit.
    virtual tools::Event<const Hit&>& OnDeath() = 0;
};

}  // namespace gb::combat
