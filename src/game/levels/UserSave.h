#pragma once
#include <string>
#include <string_view>

#include "game/saves/ISaveComponent.h"

namespace gb::levels {

// The player's display name; "YOU" until the player picks one.
struct UserSave : saves::ISaveComponent {
    static constexpr std::string_view SaveComponentName = "User";

    std::string Name = "YOU";

    template <class V>
    static void Reflect(V& v) {
        v("Name", &UserSave::Name);
    }
};

}  // namespace gb::levels
