#pragma once
#include <string>

#include "game/levels/LevelConfig.h"

namespace gb::levels {

// Which item (a currency name) a level grants when it is won.
class ILevelWeaponProvider {
public:
    virtual ~ILevelWeaponProvider() = default;
    // Empty when the level grants nothing.
    virtual std::string GetReceivedItemId(const LevelConfig& levelConfig) const = 0;
    // The first level granting the item; throws when none does.
    virtual std::string GetLevelForItem(const std::string& itemId) const = 0;
};

}  // namespace gb::levels
