#pragma once
#include <string>
#include <vector>

#include "game/wallet/TypedIcon.h"

namespace gb::ui {

// The pictures of the weapon animals (the crystals' faces) and of the arenas, by name.
struct AnimalIcons {
    std::vector<wallet::TypedIcon> icons;

    template <class V>
    static void Reflect(V& v) {
        v("icons", &AnimalIcons::icons);
    }

    // The icon template of the first entry with that name, or nullptr.
    const std::string* IconByName(const std::string& name) const {
        for (const auto& entry : icons)
            if (entry.name == name) return &entry.icon;
        return nullptr;
    }
};

}  // namespace gb::ui
