#pragma once
#include "game/attacks/Locator.h"

namespace gb::engine::physics {
class Collider;
}

namespace gb::attacks {

// A locator that reports the receivers on one collider's body at most.
class SingleColliderLocator : public Locator {
public:
    void Locate(LocationVisitor visit) override;

protected:
    virtual engine::physics::Collider* GetCollider() = 0;
};

}  // namespace gb::attacks
