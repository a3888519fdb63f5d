#pragma once
#include <vector>

#include "game/spawning/CarList.h"

namespace gb::cars {
class CharacterView;
class PlayerView;
class BotView;
}  // namespace gb::cars

namespace gb::spawning {

// The cars of the current battle. Every list holds only cars whose objects still
// exist, so nothing here outlives the arena; read them afresh rather than keeping them.
class ICharacterViewsProvider {
public:
    virtual ~ICharacterViewsProvider() = default;

    // The player's car, or nullptr when there is none.
    virtual cars::PlayerView* Player() const = 0;
    // The bots in the order their spawners placed them.
    virtual std::vector<cars::BotView*> Bots() const = 0;
    // The bots in order, then the player.
    virtual std::vector<cars::CharacterView*> Characters() const = 0;
    // Characters without the cars that have died.
    virtual CarList AliveCharacters() const = 0;
};

}  // namespace gb::spawning
