/*
 * Answers crystal questions by scanning the level-reward table from the front, so where a level or
 * a crystal is listed twice the first record wins. Nothing is cached: each call reads the settings
 * and, where it needs it, the current level again. A missing table counts as an empty one: the
 * yes-or-no look-ups give false, the index is -1 and the remaining look-ups throw.
 */
#include "game/crafting/CrystalLevelProvider.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/LevelBasedConfigs.h"
#include "game/levels/LevelsSettingsConfig.h"

namespace gb::crafting {
namespace {
const char* const kNoMatch = "Sequence contains no matching element";
}

void CrystalLevelProvider::Inject(engine::di::Injector& in) {
    in(levelsSettings_)(levelConfigs_)(levelProvider_);
}

const std::vector<levels::LevelWeapon>& CrystalLevelProvider::Table() const {
    // Static because a reference is returned: a local list would be gone by the time the caller
    // reads it.
    static const std::vector<levels::LevelWeapon> none;
    return levelsSettings_->LevelWeaponConfig ? levelsSettings_->LevelWeaponConfig->LevelsWeapons : none;
}

std::string CrystalLevelProvider::CurrentLevelId() const {
    return levelProvider_->CurrentLevel().Config.LevelId;
}

std::string CrystalLevelProvider::GetCrystalIdFor(const std::string& levelId) const {
    for (const auto& record : Table())
        if (record.LevelId == levelId) return record.ReceivedItemId;
    throw InvalidOperationError(kNoMatch);
}

bool CrystalLevelProvider::HasCrystalOn(const std::string& levelId) const {
    const auto& table = Table();
    return std::any_of(table.begin(), table.end(), [&](const auto& record) { return record.LevelId == levelId; });
}

bool CrystalLevelProvider::HasCrystalOnCurrentLevel() const {
    return HasCrystalOn(CurrentLevelId());
}

std::string CrystalLevelProvider::GetCurrentCrystalId() const {
    return GetCrystalIdFor(CurrentLevelId());
}

std::int32_t CrystalLevelProvider::GetCurrentCrystalIndex() const {
    const std::string levelId = CurrentLevelId();
    const auto& table = Table();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].LevelId == levelId) return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t CrystalLevelProvider::GetLevelFor(const std::string& crystalId) const {
    const auto& table = Table();
    auto record =
        std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.ReceivedItemId == crystalId; });
    if (record == table.end()) throw InvalidOperationError(kNoMatch);
    // The crystal is looked up before this, so an unknown one throws even when no level order is
    // configured.
    if (!levelConfigs_->LevelsOrder) return 0;
    // A copy, because the main order is appended to it. With two tutorial levels, the second main
    // level sits at index 3 and is reported as level 4.
    std::vector<std::string> order = levelConfigs_->LevelsOrder->TutorialLevelsOrder;
    const auto& main = levelConfigs_->LevelsOrder->MainLevelsOrder;
    order.insert(order.end(), main.begin(), main.end());
    auto at = std::find(order.begin(), order.end(), record->LevelId);
    return at == order.end() ? 0 : static_cast<std::int32_t>(at - order.begin()) + 1;
}

}  // namespace gb::crafting
