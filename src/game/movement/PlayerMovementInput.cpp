/*
 * Polls the injected joystick each frame and turns its 2D direction into a Move in world x and z.
 */
#include "game/movement/PlayerMovementInput.h"

#include <glm/geometric.hpp>

#include "engine/di/Container.h"
#include "game/input/Joystick.h"
#include "game/movement/PlayerMovement.h"

namespace gb::movement {
namespace {
constexpr float kSameDirection = 1e-10f;  // squared difference
}

void PlayerMovementInput::Inject(engine::di::Injector& in) {
    in(joystick_);
}

void PlayerMovementInput::Update() {
    glm::vec2 direction = joystick_->Direction();
    glm::vec2 change = direction - direction_;
    // The comparison is with the last accepted direction, not the last one read, so slow drift
    // adds up until it counts as new.
    if (glm::dot(change, change) < kSameDirection || glm::dot(direction, direction) < kSameDirection) return;
    direction_ = direction;
    if (character) character->Move(direction.x, direction.y);
}

}  // namespace gb::movement
