/*
 * Binds BattleSetup as a single instance, reachable through its interfaces as well.
 */
#include "sim/SimInstaller.h"

#include "engine/di/Container.h"
#include "sim/BattleSetup.h"

namespace gb::sim {

void SimInstaller::InstallBindings() {
    container().BindInterfacesAndSelfTo<BattleSetup>().AsSingle();
}

}  // namespace gb::sim
