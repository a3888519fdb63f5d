#pragma once
#include <string>
#include <utility>

#include "game/combat/Character.h"

namespace gb::combat {

// The participant the person at the screen drives: always Id 0.
class Player : public Character {
public:
    explicit Player(std::string name) : Character(0, std::move(name), true) {}
};

}  // namespace gb::combat
