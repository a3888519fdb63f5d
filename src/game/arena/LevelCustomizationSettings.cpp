/*
 * Picks the backdrop or arena entry for a level number by wrapping the number into the range the
 * list covers and taking the first band that reaches it. Both getters pass their own list to one
 * shared template, along with the list name its errors carry. The returned references point into
 * the settings' vectors, so they stay valid only while those vectors are unchanged.
 */
#include "game/arena/LevelCustomizationSettings.h"

#include <algorithm>
#include <string>

#include "engine/core/Error.h"

namespace gb::arena {
namespace {

template <class Setting>
const Setting& SettingOfBand(const std::vector<Setting>& settings, std::int32_t level, const char* listName) {
    if (settings.empty()) throw InvalidOperationError(std::string("LevelCustomizationSettings has no ") + listName);
    auto byNumber = [](const Setting& a, const Setting& b) { return a.levelNumber < b.levelNumber; };
    // 64 bits: the period of a band list ending at the largest 32-bit number still fits.
    std::int64_t period = std::int64_t(std::max_element(settings.begin(), settings.end(), byNumber)->levelNumber) + 1;
    // A list whose largest levelNumber is -1 gives a period of 0, and the remainder below would
    // divide by zero.
    if (period <= 0)
        throw InvalidOperationError(std::string("LevelCustomizationSettings needs a levelNumber of 0 or more in ") +
                                    listName);
    // With levelNumbers 4, 9 and 14 the period is 15: level 7 stays 7 and gets the band ending at
    // 9, while level 15 wraps to 0 and gets the band ending at 4. The search takes the first
    // match, not the closest, so it depends on the ascending order.
    std::int64_t inBand = level % period;
    // Found always: the largest levelNumber is at least inBand.
    return *std::find_if(settings.begin(), settings.end(),
                         [inBand](const Setting& s) { return s.levelNumber >= inBand; });
}

}  // namespace

const LevelLocationSetting& LevelCustomizationSettings::GetWaterSettingBy(std::int32_t level) const {
    return SettingOfBand(levelWaterSettings, level, "levelWaterSettings");
}

const LevelArenaSetting& LevelCustomizationSettings::GetArenaSettingBy(std::int32_t level) const {
    return SettingOfBand(levelArenaSettings, level, "levelArenaSettings");
}

}  // namespace gb::arena
