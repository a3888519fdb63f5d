#pragma once
#include <string>
#include <vector>

#include "game/levels/LevelConfig.h"

namespace gb::levels {

class ILevelConfigProvider {
public:
    virtual ~ILevelConfigProvider() = default;
    // The first configuration with exactly this id; throws "Cannot find config for <id>".
    virtual const LevelConfig& GetConfigFor(const std::string& levelId) const = 0;
    virtual const std::vector<LevelConfig>& GetAllConfigs() const = 0;
};

}  // namespace gb::levels
