#pragma once
#include <string>

namespace gb::levels {

// The item (a currency name) a level grants when it is won.
struct LevelWeapon {
    std::string LevelId;
    std::string ReceivedItemId;

    template <class V>
    static void Reflect(V& v) {
        v("LevelId", &LevelWeapon::LevelId);
        v("ReceivedItemId", &LevelWeapon::ReceivedItemId);
    }
};

}  // namespace gb::levels
