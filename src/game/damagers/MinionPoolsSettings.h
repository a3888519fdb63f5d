#pragma once
#include "game/damagers/DamagerId.h"
#include "game/damagers/PoolsSettings.h"

namespace gb::damagers {

// The pools of the minions, read from Settings/MinionPoolsSettings.
class MinionPoolsSettings : public PoolsSettings<DamagerId> {};

}  // namespace gb::damagers
