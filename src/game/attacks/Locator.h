#pragma once
#include "engine/scene/Behaviour.h"
#include "game/attacks/ILocator.h"

namespace gb::engine::physics {
class Rigidbody;
}

namespace gb::attacks {

// A locator on a damaging object; it locates from its own position.
class Locator : public engine::scene::Behaviour, public ILocator {
protected:
    // Reports every receiver on the body's object, in component order, as found from here.
    void VisitReceiversOf(engine::physics::Rigidbody& body, const LocationVisitor& visit) const;
};

}  // namespace gb::attacks
