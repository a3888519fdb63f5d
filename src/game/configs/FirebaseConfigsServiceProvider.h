#pragma once
#include "game/configs/IConfigServiceProvider.h"

namespace gb::configs {

// The remote configuration service, preferred as the main one.
class FirebaseConfigsServiceProvider : public IConfigServiceProvider {
public:
    std::string Name() const override { return "Firebase Remote Configs"; }
    std::int32_t Priority() const override { return 10; }
    std::shared_ptr<IConfigServiceWrapper> CreateWrapper(engine::app::Engine& engine) override;
};

}  // namespace gb::configs
