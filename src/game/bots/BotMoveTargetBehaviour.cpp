/*
 * Adds a second, separately timed routine that chooses whom to follow, while the base routine
 * copies that target's position.
 */
#include "game/bots/BotMoveTargetBehaviour.h"

#include "game/cars/CharacterView.h"

namespace gb::bots {

void BotMoveTargetBehaviour::Activate() {
    // The target first, so the first target point already follows it.
    StopRoutine(targetRoutine_);
    targetRoutine_ = StartRoutine(UpdateTarget());
    BotMoveBehaviour::Activate();
}

void BotMoveTargetBehaviour::Disable() {
    StopRoutine(targetRoutine_);
    BotMoveBehaviour::Disable();
}

engine::scene::Routine BotMoveTargetBehaviour::UpdateTarget() {
    while (true) {
        SetTarget();
        co_await engine::scene::Seconds{updateTargetTime};
    }
}

void BotMoveTargetBehaviour::CalculateTargetPosition() {
    // Without a target the last point is kept.
    if (target_) targetPosition_ = target_->transform().position();
}

void BotMoveTargetBehaviour::Follow(cars::CharacterView* car) {
    // With no car to follow, the bot targets its own object, so it heads for where it stands.
    target_ = car ? &car->gameObject() : &gameObject();
}

}  // namespace gb::bots
