#include "game/combat/CharacterManager.h"

#include "engine/di/Container.h"
#include "game/combat/ICharacterProvider.h"

namespace gb::combat {

void CharacterManager::Inject(engine::di::Injector& in) {
    in(characterProvider_);
}

void CharacterManager::PrepareCharacters(int characterAmount) {
    // Built aside and taken over at the end, so a failure (no bot names configured) leaves the
    // previous battle's characters as they were.
    auto player = characterProvider_->CreatePlayer();
    CharacterList bots;
    for (int id = 0; id < characterAmount - 1; ++id) bots.push_back(characterProvider_->CreateBot(id));
    CharacterList characters{player};
    characters.insert(characters.end(), bots.begin(), bots.end());

    characterAmount_ = characterAmount;
    player_ = std::move(player);
    bots_ = std::move(bots);
    characters_ = std::move(characters);
}

}  // namespace gb::combat
