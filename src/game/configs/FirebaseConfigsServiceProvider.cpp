#include "game/configs/FirebaseConfigsServiceProvider.h"

#include "game/configs/FirebaseRemoteConfigWrapper.h"

namespace gb::configs {

std::shared_ptr<IConfigServiceWrapper> FirebaseConfigsServiceProvider::CreateWrapper() {
    return std::make_shared<FirebaseRemoteConfigWrapper>();
}

}  // namespace gb::configs
