/*
 * Passes the whole job to the provider's SpawnCharacters, and an error thrown there reaches this
 * command's caller.
 */
#include "game/spawning/SpawnCharactersCommand.h"

#include "engine/di/Container.h"
#include "game/spawning/CharacterViewsProvider.h"

namespace gb::spawning {

void SpawnCharactersCommand::Inject(engine::di::Injector& in) {
    in(characterViewsProvider_);
}

void SpawnCharactersCommand::Execute() {
    characterViewsProvider_->SpawnCharacters();
}

}  // namespace gb::spawning
