/*
 * Collects the movement behaviours at Start and keeps at most one of them chosen, swapping it on a
 * timer.
 */
#include "game/bots/BotMoveBehaviourController.h"

#include "engine/scene/GameObject.h"
#include "game/bots/BotMoveBehaviour.h"

namespace gb::bots {
namespace {

// The engine's global generator, shared without owning it, so a seeded run repeats its picks.
std::shared_ptr<engine::core::RandomGenerator> EngineRandom() {
    return std::shared_ptr<engine::core::RandomGenerator>(std::shared_ptr<void>(), &engine::core::Random::Global());
}

}  // namespace

BotMoveBehaviourController::BotMoveBehaviourController() : moveBehaviours_(EngineRandom()) {}

void BotMoveBehaviourController::Start() {
    for (BotMoveBehaviour* behaviour : gameObject().GetComponentsInChildren<BotMoveBehaviour>())
        moveBehaviours_.Add(behaviour, behaviour->weight);
    StartRoutine(RepickEvery());
    // The routine waits a full updateTime before its first pick, so the opening one is made here.
    Pick();
}

void BotMoveBehaviourController::Pick() {
    current_ = moveBehaviours_.Get();
    if (current_) current_->Activate();
}

engine::scene::Routine BotMoveBehaviourController::RepickEvery() {
    while (true) {
        co_await engine::scene::Seconds{updateTime};
        // The old behaviour stops before the new one starts; if the same one is drawn, the other
        // order would leave it stopped.
        if (current_) current_->Disable();
        Pick();
    }
}

glm::vec3 BotMoveBehaviourController::TargetPosition() const {
    return current_ ? current_->TargetPosition() : transform().position();
}

}  // namespace gb::bots
