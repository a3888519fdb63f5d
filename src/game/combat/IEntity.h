#pragma once
#include "game/combat/IKillable.h"

namespace gb::combat {

// The contract of a battle entity: a killable receiver of hits.
class IEntity : public IKillable {};

}  // namespace gb::combat
