/*
 * Keeps living cars and registered creatures within a radius of the coordinate origin by moving
 * strays back to the edge at each fixed step. The centre is the origin itself, not the position of
 * this object.
 */
#include "game/arenabounds/RoundBounds.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/arenabounds/CreaturesToHoldInBounds.h"
#include "game/cars/CharacterView.h"
#include "game/spawning/ICharacterViewsProvider.h"

namespace gb::arena {

void RoundBounds::Inject(engine::di::Injector& in) {
    InjectableView<RoundBounds>::Inject(in);
    in(characterViews_)(creatures_);
}

void RoundBounds::Start() {
    // A missing radius would pull every body onto the centre.
    if (!(radius > 0))
        engine::core::Log::Error("RoundBounds on " + gameObject().name() +
                                 " needs a positive radius; it holds nothing");
}

void RoundBounds::FixedUpdate() {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(radius > 0)) return;
    creatures_->ForEachCreature([this](engine::physics::Rigidbody& creature) { Hold(creature); });
    for (cars::CharacterView* car : characterViews_->AliveCharacters()) Hold(car->Rigidbody());
}

void RoundBounds::Hold(engine::physics::Rigidbody& body) const {
    glm::vec3 position = body.position();
    float distance = glm::length(position);
    // With a radius of 10, a body at (12, 0, 16) is 20 away, so it is scaled by 0.5 to (6, 0, 8).
    // The radius is positive here, so a distance above it can't be zero in the division.
    if (distance > radius) body.MovePosition(position * (radius / distance));
}

}  // namespace gb::arena
