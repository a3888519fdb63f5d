#pragma once
#include "game/damagers/DamagerId.h"
#include "game/damagers/PoolsSettings.h"

namespace gb::damagers {

// The pools of the mines, read from Settings/MinePoolsSettings.
class MinePoolsSettings : public PoolsSettings<DamagerId> {};

}  // namespace gb::damagers
