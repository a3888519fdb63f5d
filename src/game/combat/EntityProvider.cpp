/*
 * Tracks entities through weak references, so it never keeps one alive. Register sweeps, appends
 * and then notifies, while Entities filters again for those destroyed since the last sweep.
 */
#include "game/combat/EntityProvider.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/combat/Entity.h"
#include "game/signals/ILevelEnding.h"

namespace gb::combat {

void EntityProvider::Inject(engine::di::Injector& in) {
    in(signalBus_);
}

void EntityProvider::Initialize() {
    signalBus_->Subscribe<flow::ILevelEnding>(this, &EntityProvider::OnLevelEnding);
}

void EntityProvider::Register(Entity& entity) {
    // Destroyed entries are dropped here too, so a long battle does not pile them up.
    std::erase_if(entities_, [](const engine::scene::Ref<Entity>& ref) { return !ref.alive(); });
    entities_.emplace_back(&entity);
    // Raised after the append, so a listener that calls Entities() already finds the newcomer.
    onNewEntity_.Invoke(entity);
}

std::vector<Entity*> EntityProvider::Entities() const {
    // A separate vector, so registrations during a caller's loop don't disturb it.
    std::vector<Entity*> living;
    living.reserve(entities_.size());
    for (const auto& ref : entities_)
        if (Entity* entity = ref.get()) living.push_back(entity);
    return living;
}

void EntityProvider::OnLevelEnding() {
    entities_.clear();
}

}  // namespace gb::combat
