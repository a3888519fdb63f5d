/*
 * Stores the line-up of a battle and hands it out by const reference. The player, the bots and the
 * combined list are separate fields, so a change to one doesn't reach the others.
 */
#pragma once
#include <utility>

#include "engine/di/Interfaces.h"
#include "game/combat/ICharacterManager.h"

namespace gb::engine::di {
class Injector;
}

namespace gb::combat {

class ICharacterProvider;

class CharacterManager : public ICharacterManager {
public:
    using Interfaces = engine::di::Interfaces<ICharacterManager>;

    void Inject(engine::di::Injector& in);

    void PrepareCharacters(int characterAmount) override;
    const std::shared_ptr<combat::Player>& Player() const override { return player_; }
    const CharacterList& Bots() const override { return bots_; }
    const CharacterList& Characters() const override { return characters_; }
    // Replaces the combined list alone: after passing 3 characters, CharacterAmount() and Bots()
    // still answer as before.
    void SetCharacters(CharacterList characters) override { characters_ = std::move(characters); }
    int CharacterAmount() const override { return characterAmount_; }

private:
    ICharacterProvider* characterProvider_ = nullptr;
    std::shared_ptr<combat::Player> player_;
    CharacterList bots_;
    CharacterList characters_;
    int characterAmount_ = 0;
};

}  // namespace gb::combat
