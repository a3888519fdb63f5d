/*
 * Registers the damager pools and their settings with the container, settings first and then the
 * pools that are built from them at start.
 */
#include "game/damagers/BindDamagerPools.h"

#include "engine/di/Container.h"
#include "game/damagers/Bullet.h"
#include "game/damagers/BulletPool.h"
#include "game/damagers/BulletPoolsSettings.h"
#include "game/damagers/DespawnParticlePool.h"
#include "game/damagers/DespawnParticlesPoolSettings.h"
#include "game/damagers/Mine.h"
#include "game/damagers/MinePool.h"
#include "game/damagers/MinePoolsSettings.h"
#include "game/damagers/MinionPoolsSettings.h"

namespace gb::damagers {

void BindDamagerPools(engine::di::Container& container) {
    container.Bind<BulletPoolsSettings>().FromResourceSettings();
    container.Bind<MinePoolsSettings>().FromResourceSettings();
    // Only the settings are bound for minions here, unlike the bullets and mines, whose pools
    // follow below.
    container.Bind<MinionPoolsSettings>().FromResourceSettings();
    container.Bind<DespawnParticlesPoolSettings>().FromResourceSettings();
    // Particles first: the other pools' objects reach it as soon as they are used.
    container.BindInterfacesAndSelfTo<DespawnParticlePool>().AsSingle().NonLazy();
    // NonLazy creates the pool when the container starts, so the first shot does not pay for
    // making its objects.
    container.BindInterfacesAndSelfTo<BulletPool>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<MinePool>().AsSingle().NonLazy();
}

}  // namespace gb::damagers
