/*
 * Starts the behaviour of each car that exists, bots first and the player last, without leaving
 * out dead ones.
 */
#include "game/spawning/StartCharacterBehavioursCommand.h"

#include "engine/di/Container.h"
#include "game/cars/CharacterView.h"
#include "game/spawning/ICharacterViewsProvider.h"

namespace gb::spawning {

void StartCharacterBehavioursCommand::Inject(engine::di::Injector& in) {
    in(characterViewsProvider_);
}

void StartCharacterBehavioursCommand::Execute() {
    for (cars::CharacterView* car : characterViewsProvider_->Characters()) car->StartBehaviour();
}

}  // namespace gb::spawning
