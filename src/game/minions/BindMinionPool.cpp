/*
 * Registers the steering settings and one minion pool, reachable by its interfaces and its own
 * type.
 */
#include "game/minions/BindMinionPool.h"

#include "engine/di/Container.h"
#include "game/minions/BoidsSettings.h"
#include "game/minions/Minion.h"
#include "game/minions/MinionPool.h"

namespace gb::minions {

void BindMinionPool(engine::di::Container& container) {
    container.Bind<BoidsSettings>().FromResourceSettings();
    container.BindInterfacesAndSelfTo<MinionPool>().AsSingle().NonLazy();
}

}  // namespace gb::minions
