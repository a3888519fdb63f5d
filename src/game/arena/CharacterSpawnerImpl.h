#pragma once
#include "engine/di/Container.h"
#include "game/arena/CharacterSpawner.h"
#include "game/flow/GameObjectDiFactory.h"

namespace gb::arena {

template <class TView>
void CharacterSpawner<TView>::Inject(engine::di::Injector& in) {
    in(carPrefabSettings_)(characterManager_)(factory_);
}

template <class TView>
TView& CharacterSpawner<TView>::Create(const engine::scene::Template& car,
                                       std::shared_ptr<const combat::Character> character) {
    TView& view = factory_->template Instantiate<TView>(car, transform());
    view.Init(std::move(character));
    return view;
}

}  // namespace gb::arena
