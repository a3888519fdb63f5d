/*
 * Deactivates each car that is still alive when the command runs; cars that have already died are
 * left out of the list.
 */
#include "game/spawning/DeactivateAllCharactersCommand.h"

#include "engine/di/Container.h"
#include "game/cars/CharacterView.h"
#include "game/spawning/ICharacterViewsProvider.h"

namespace gb::spawning {

void DeactivateAllCharactersCommand::Inject(engine::di::Injector& in) {
    in(characterViewsProvider_);
}

void DeactivateAllCharactersCommand::Execute() {
    for (cars::CharacterView* car : characterViewsProvider_->AliveCharacters()) car->Deactivate();
}

}  // namespace gb::spawning
