/*
 * Computes the bar's fill by finding the last grant before the current level and the next
 * different grant from there on, then measuring the level's step between them. Early returns leave
 * both fills zero and the target empty, except at level 1, which gets a full bar.
 */
#include "game/ui/WeaponProgress.h"

#include "engine/core/Log.h"

namespace gb::ui {

WeaponProgress WeaponProgress::Compute(const std::vector<std::string>& items, int currentIndex, int levelNumber) {
    WeaponProgress out;
    int lastCrystal = 0;  // 1-based position of the last level granting something
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (!items[i].empty()) lastCrystal = i + 1;
    if (lastCrystal < levelNumber) return out;
    if (levelNumber == 1) {
        out.current = 1;
        out.target = items.empty() ? std::string() : items.front();
        return out;
    }
    if (currentIndex < 0 || currentIndex >= static_cast<int>(items.size())) return out;

    int last = -1;
    for (int i = currentIndex - 1; i >= 0 && last < 0; --i)
        if (!items[i].empty()) last = i;
    int goal = -1;
    // Repeats of the item at last are skipped. Entries between last and currentIndex are empty, so
    // goal ends up either at least currentIndex or -1, which the check below catches.
    for (int i = last + 1; last >= 0 && i < static_cast<int>(items.size()) && goal < 0; ++i)
        if (!items[i].empty() && items[i] != items[last]) goal = i;
    if (last < 0 || goal < currentIndex) {
        engine::core::Log::Error("The weapon progress of level " + std::to_string(levelNumber) +
                                 " has no crystal level before or after it; the bar is hidden");
        return out;
    }
    // With items {"a", "", "", "b"} and currentIndex 2, last is 0 and goal 3: span is 3, step is
    // 1, and the bar goes from 1/3 to 2/3. At index 3 it reaches 1.
    const float span = static_cast<float>(goal - last);
    const int step = currentIndex - (last + 1);
    out.previous = static_cast<float>(step) / span;
    out.current = static_cast<float>(step + 1) / span;
    out.target = items[goal];
    return out;
}

}  // namespace gb::ui
