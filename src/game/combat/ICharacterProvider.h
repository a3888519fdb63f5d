#pragma once
#include <memory>

#include "game/combat/Character.h"
#include "game/combat/Player.h"

namespace gb::combat {

// Makes the participants of a battle.
class ICharacterProvider {
public:
    virtual ~ICharacterProvider() = default;
    virtual std::shared_ptr<Player> CreatePlayer() = 0;
    virtual std::shared_ptr<Character> CreateBot(int id) = 0;
};

}  // namespace gb::combat
