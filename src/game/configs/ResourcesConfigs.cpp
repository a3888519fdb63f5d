/*
 * Hands out a new ResourcesConfigWrapper on each call; the engine argument is not used.
 */
#include "game/configs/ResourcesConfigs.h"

#include "game/configs/ResourcesConfigWrapper.h"

namespace gb::configs {

std::shared_ptr<IConfigServiceWrapper> ResourcesConfigs::CreateWrapper(engine::app::Engine&) {
    return std::make_shared<ResourcesConfigWrapper>();
}

}  // namespace gb::configs
