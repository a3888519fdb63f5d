/*
 * Turns hits into damage numbers: Initialize listens for new entities and subscribes to the hits
 * of each, and OnHit passes them to the pool.
 */
#include "game/ui/CarDamageViewSpawner.h"

#include "engine/di/Container.h"
#include "game/combat/Entity.h"
#include "game/combat/EntityProvider.h"
#include "game/combat/Hit.h"
#include "game/ui/CarDamageViewPool.h"

namespace gb::ui {

void CarDamageViewSpawner::Inject(engine::di::Injector& in) {
    in(entityProvider_)(pool_);
}

void CarDamageViewSpawner::Initialize() {
    entityProvider_->OnNewEntity().Subscribe([this](combat::Entity& entity) {
        entity.OnHit().Subscribe([this, &entity](const combat::Hit& hit) { OnHit(entity, hit); });
    });
}

void CarDamageViewSpawner::OnHit(combat::Entity& entity, const combat::Hit& hit) {
    // RealDamage only decides whether a number appears; the figure shown is hit.damage.
    if (hit.RealDamage() == 0) return;
    pool_->Spawn(&entity.transform(), entity.transform().position(), hit.damage);
}

}  // namespace gb::ui
