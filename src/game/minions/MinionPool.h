#pragma once
#include "game/damagers/DamagerPool.h"
#include "game/damagers/MinionPoolsSettings.h"

namespace gb::minions {

class Minion;

// The minions of every kind, the player's and the bots' apart.
using MinionPool = damagers::DamagerPool<Minion, damagers::MinionPoolsSettings>;

}  // namespace gb::minions
