/*
 * Holds the member bodies of the CharacterSpawner template for the source files that instantiate
 * it. Inject accepts missing services, and RequireBattle later turns a missing one into an error.
 */
#pragma once
#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "game/arena/CharacterSpawner.h"
#include "game/core/GameObjectDiFactory.h"

namespace gb::arena {

// Optional, so that an arena can be built and inspected where the battle is not installed.
template <class TView>
void CharacterSpawner<TView>::Inject(engine::di::Injector& in) {
    in.Optional()(carPrefabSettings_).Optional()(characterManager_).Optional()(factory_);
}

template <class TView>
void CharacterSpawner<TView>::RequireBattle() const {
    if (!carPrefabSettings_ || !characterManager_ || !factory_)
        throw InvalidOperationError("Spawner " + gameObject().name() + " cannot spawn: the battle is not installed");
}

// Uses factory_ without a test, so RequireBattle must have passed first.
template <class TView>
TView& CharacterSpawner<TView>::Create(const engine::scene::Template& car,
                                       std::shared_ptr<const combat::Character> character) {
    TView& view = factory_->template Instantiate<TView>(car, transform());
    // Bound before the view is returned, so the caller of Create gets a car that has its record.
    view.Init(std::move(character));
    return view;
}

}  // namespace gb::arena
