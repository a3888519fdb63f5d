#pragma once
#include <span>

#include "game/attacks/Locator.h"

namespace gb::engine::physics {
class Collider;
}

namespace gb::attacks {

// A locator that asks the physics world for the colliders in a shape and reports the
// receivers on each collider's body. A body with two colliders in the shape is reported
// twice: nothing is merged.
class ColliderLocator : public Locator {
public:
    void Locate(LocationVisitor visit) override;

protected:
    // The colliders in the shape now; valid until the next call.
    virtual std::span<engine::physics::Collider* const> GetColliders() = 0;
};

}  // namespace gb::attacks
