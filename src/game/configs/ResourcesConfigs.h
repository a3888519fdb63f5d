#pragma once
#include "game/configs/IConfigServiceProvider.h"

namespace gb::configs {

// The configuration shipped with the game: the text assets under "Configs/".
class ResourcesConfigs : public IConfigServiceProvider {
public:
    std::string Name() const override { return "Resources Configs"; }
    std::int32_t Priority() const override { return 0; }
    std::shared_ptr<IConfigServiceWrapper> CreateWrapper(engine::app::Engine& engine) override;
};

}  // namespace gb::configs
