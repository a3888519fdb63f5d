#pragma once
#include "game/carstates/CharacterDeathState.h"

namespace gb::carstates {

// Killed by an ordinary hit, or by any kind without a death of its own.
class NormalDeathState : public CharacterDeathState {};

}  // namespace gb::carstates
