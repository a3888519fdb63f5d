#pragma once
#include "game/carstates/CharacterDeathState.h"

namespace gb::carstates {

// Blown up.
class ExplosionDeathState : public CharacterDeathState {};

}  // namespace gb::carstates
