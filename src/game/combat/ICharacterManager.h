#pragma once
#include <memory>
#include <vector>

#include "game/combat/Character.h"
#include "game/combat/Player.h"

namespace gb::combat {

// The participants of the coming battle: the player and the bots.
class ICharacterManager {
public:
    using CharacterList = std::vector<std::shared_ptr<Character>>;

    virtual ~ICharacterManager() = default;
    // Makes the player and characterAmount - 1 bots with ids 0, 1, ...
    virtual void PrepareCharacters(int characterAmount) = 0;
    virtual const std::shared_ptr<combat::Player>& Player() const = 0;
    virtual const CharacterList& Bots() const = 0;
    // The player first, then the bots in id order.
    virtual const CharacterList& Characters() const = 0;
    virtual void SetCharacters(CharacterList characters) = 0;
    virtual int CharacterAmount() const = 0;
};

}  // namespace gb::combat
