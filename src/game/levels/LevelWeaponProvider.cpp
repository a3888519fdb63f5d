/*
 * Answers lookups in both directions, level to item and item to level, by scanning one configured
 * list. The first match in list order wins: if levels A and B both grant X, GetLevelForItem gives
 * A.
 */
#include "game/levels/LevelWeaponProvider.h"

#include "engine/core/Error.h"
#include "engine/di/Container.h"

namespace gb::levels {

void LevelWeaponProvider::Inject(engine::di::Injector& in) {
    in(config_);
}

std::string LevelWeaponProvider::GetReceivedItemId(const LevelConfig& levelConfig) const {
    for (const LevelWeapon& weapon : LevelsWeapons())
        if (weapon.LevelId == levelConfig.LevelId) return weapon.ReceivedItemId;
    return {};
}

std::string LevelWeaponProvider::GetLevelForItem(const std::string& itemId) const {
    for (const LevelWeapon& weapon : LevelsWeapons())
        if (weapon.ReceivedItemId == itemId) return weapon.LevelId;
    throw InvalidOperationError("No level grants the item " + itemId);
}

const std::vector<LevelWeapon>& LevelWeaponProvider::LevelsWeapons() const {
    // Stands in while no configuration is filled in: GetReceivedItemId then returns an empty id
    // and GetLevelForItem throws.
    static const std::vector<LevelWeapon> none;
    return config_->LevelWeaponConfig ? config_->LevelWeaponConfig->LevelsWeapons : none;
}

}  // namespace gb::levels
