/*
 * Each frame turns the controller's target point into a steering direction on the ground and hands
 * it to the character's movement.
 */
#include "game/bots/BotMovement.h"

#include <glm/geometric.hpp>

#include "engine/di/Container.h"
#include "game/arena/ILevelViewProvider.h"
#include "game/arena/LevelView.h"
#include "game/bots/BotMoveBehaviourController.h"
#include "game/movement/CharacterMovement.h"

namespace gb::bots {

void BotMovement::Inject(engine::di::Injector& in) {
    in(levelView_);
}

void BotMovement::Update() {
    if (!botMoveBehaviourController || !characterMovement) return;
    glm::vec3 target = botMoveBehaviourController->TargetPosition();
    if (arena::LevelView* level = levelView_->Level()) {
        float distance = glm::length(target);
        // The length is taken from the world origin, so the arena is assumed to be centred there:
        // with a radius of 20, a target at (30, 0, 40) is 50 away and becomes (12, 0, 16).
        if (distance > level->LevelRadius) target *= level->LevelRadius / distance;
    }
    // Unnormalised on purpose: only the direction of the steering counts.
    glm::vec3 position = characterMovement->transform().position();
    characterMovement->Move(target.x - position.x, target.z - position.z);
}

}  // namespace gb::bots
