#pragma once
#include <vector>

#include "game/levels/ILevelWeaponProvider.h"
#include "game/levels/LevelsSettingsConfig.h"

namespace gb::engine::di {
class Injector;
}

namespace gb::levels {

// The level rewards of the configuration ("weapon_levels_settings").
class LevelWeaponProvider : public ILevelWeaponProvider {
public:
    void Inject(engine::di::Injector& in);

    std::string GetReceivedItemId(const LevelConfig& levelConfig) const override;
    // InvalidOperationError when no level grants the item.
    std::string GetLevelForItem(const std::string& itemId) const override;

private:
    // Empty while no reward configuration was filled in.
    const std::vector<LevelWeapon>& LevelsWeapons() const;

    LevelsSettingsConfig* config_ = nullptr;
};

}  // namespace gb::levels
