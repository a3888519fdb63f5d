#pragma once
#include "game/carstates/CharacterDeathState.h"

namespace gb::carstates {

// Killed by a web.
class WebDeathState : public CharacterDeathState {};

}  // namespace gb::carstates
