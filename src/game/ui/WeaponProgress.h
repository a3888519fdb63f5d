#pragma once
#include <string>
#include <vector>

namespace gb::ui {

// How far the player is on the way to the next crystal: the fill before and after the current
// level and the crystal approached. Empty `target` when there is none to show (past the last
// crystal level, or levels configured without a crystal to start from).
struct WeaponProgress {
    float previous = 0;
    float current = 0;
    std::string target;

    // `items`: the item each level configuration grants, in configuration order (empty for
    // none); `currentIndex`: the current level's configuration in that list; `levelNumber`: the
    // player's level number (1-based).
    static WeaponProgress Compute(const std::vector<std::string>& items, int currentIndex, int levelNumber);
};

}  // namespace gb::ui
