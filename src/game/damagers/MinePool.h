#pragma once
#include "game/damagers/DamagerPool.h"

namespace gb::damagers {

class Mine;
class MinePoolsSettings;

// The mines of every kind, the player's and the bots' apart.
using MinePool = DamagerPool<Mine, MinePoolsSettings>;

}  // namespace gb::damagers
