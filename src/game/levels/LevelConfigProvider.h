#pragma once
#include "game/levels/ILevelConfigProvider.h"
#include "game/levels/LevelBasedConfigs.h"

namespace gb::engine::di {
class Injector;
}

namespace gb::levels {

// The configured levels, looked up by id.
class LevelConfigProvider : public ILevelConfigProvider {
public:
    void Inject(engine::di::Injector& in);

    const LevelConfig& GetConfigFor(const std::string& levelId) const override;
    // Empty while no level configuration was filled in.
    const std::vector<LevelConfig>& GetAllConfigs() const override;

private:
    LevelBasedConfigs* configs_ = nullptr;
};

}  // namespace gb::levels
