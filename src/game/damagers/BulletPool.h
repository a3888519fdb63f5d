#pragma once
#include "game/damagers/DamagerPool.h"

namespace gb::damagers {

class Bullet;
class BulletPoolsSettings;

// The bullets of every kind, the player's and the bots' apart.
using BulletPool = DamagerPool<Bullet, BulletPoolsSettings>;

}  // namespace gb::damagers
