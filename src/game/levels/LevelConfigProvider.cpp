/*
 * Searches the configured level list in order, reading it afresh from the injected configs on each
 * call.
 */
#include "game/levels/LevelConfigProvider.h"

#include "engine/core/Error.h"
#include "engine/di/Container.h"

namespace gb::levels {

void LevelConfigProvider::Inject(engine::di::Injector& in) {
    in(configs_);
}

const LevelConfig& LevelConfigProvider::GetConfigFor(const std::string& levelId) const {
    for (const LevelConfig& config : GetAllConfigs())
        if (config.LevelId == levelId) return config;
    throw KeyNotFoundError("Cannot find config for " + levelId);
}

const std::vector<LevelConfig>& LevelConfigProvider::GetAllConfigs() const {
    // Static because a reference is returned: a list local to the call would be gone by the time
    // the caller reads it.
    static const std::vector<LevelConfig> none;
    return configs_->LevelConfigs ? *configs_->LevelConfigs : none;
}

}  // namespace gb::levels
