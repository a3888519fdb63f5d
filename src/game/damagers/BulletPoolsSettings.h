#pragma once
#include "game/damagers/DamagerId.h"
#include "game/damagers/PoolsSettings.h"

namespace gb::damagers {

// The pools of the bullets, read from Settings/BulletPoolsSettings.
class BulletPoolsSettings : public PoolsSettings<DamagerId> {};

}  // namespace gb::damagers
