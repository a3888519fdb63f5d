/*
 * Runs the whole death of a car on entry: it clears the hit, deactivates the car, drops its parts
 * and then asks the injected pool for a particle effect at the car's position.
 */
#include "game/carstates/CharacterDeathState.h"

#include "engine/di/Container.h"
#include "game/cars/CharacterPartsController.h"
#include "game/cars/CharacterView.h"
#include "game/damagers/DespawnParticlePool.h"

namespace gb::carstates {

void CharacterDeathState::Inject(engine::di::Injector& in) {
    in(despawnParticlePool_);
}

void CharacterDeathState::Enter() {
    auto& car = character();
    // Clears the hit's kind, which damage type rules compare against, so they stop matching this
    // hit.
    car.ResetDamage();
    car.Deactivate();
    // Once per car and life, so finding the controller here costs nothing worth keeping.
    if (auto* parts = car.gameObject().GetComponentInChildren<cars::CharacterPartsController>())
        parts->FallOffAllParts();
    // particleType is reflected, so each death state in a template can show its own effect.
    Spawn(particleType);
}

void CharacterDeathState::Spawn(damagers::ParticleType type) {
    if (!despawnParticlePool_) return;
    damagers::DespawnParticleReinitializingInfo info;
    info.Position = character().transform().position();
    despawnParticlePool_->Spawn(damagers::ParticleId{type}, info);
}

}  // namespace gb::carstates
