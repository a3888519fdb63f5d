#pragma once
#include "game/carstates/DamageState.h"

namespace gb::carstates {

// Caught in a web: the effect is the time the car spends in this state.
class WebDamageState : public DamageState {};

}  // namespace gb::carstates
