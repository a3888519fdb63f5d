/*
 * Each call builds a separate wrapper around the remote configuration service for the given
 * engine; nothing is kept here.
 */
#include "game/configs/FirebaseConfigsServiceProvider.h"

#include "game/configs/FirebaseRemoteConfigWrapper.h"

namespace gb::configs {

std::shared_ptr<IConfigServiceWrapper> FirebaseConfigsServiceProvider::CreateWrapper(engine::app::Engine& engine) {
    return std::make_shared<FirebaseRemoteConfigWrapper>(engine);
}

}  // namespace gb::configs
