/*
 * Declares the look-ups between levels and the crystals they grant, which share one private table
 * accessor. The services are borrowed pointers that Inject fills and the class never deletes.
 */
#pragma once
#include <vector>

#include "engine/di/Interfaces.h"
#include "game/crafting/ICrystalLevelProvider.h"

namespace gb::engine::di {
class Injector;
}
namespace gb::levels {
class ILevelProvider;
class LevelBasedConfigs;
class LevelsSettingsConfig;
struct LevelWeapon;
}  // namespace gb::levels

namespace gb::crafting {

// The level-reward table read as crystals: each record pairs a level id with the crystal it grants.
class CrystalLevelProvider : public ICrystalLevelProvider {
public:
    using Interfaces = engine::di::Interfaces<ICrystalLevelProvider>;

    void Inject(engine::di::Injector& in);

    std::string GetCrystalIdFor(const std::string& levelId) const override;
    bool HasCrystalOn(const std::string& levelId) const override;
    bool HasCrystalOnCurrentLevel() const override;
    std::string GetCurrentCrystalId() const override;
    std::int32_t GetCurrentCrystalIndex() const override;
    // Works from crystal to level. If several levels grant the crystal, the one in the first table
    // record is numbered, which need not be the earliest level.
    std::int32_t GetLevelFor(const std::string& crystalId) const override;

private:
    const std::vector<levels::LevelWeapon>& Table() const;
    std::string CurrentLevelId() const;

    // Null until Inject has run; the look-ups use these pointers without checking them.
    levels::LevelsSettingsConfig* levelsSettings_ = nullptr;
    levels::LevelBasedConfigs* levelConfigs_ = nullptr;
    levels::ILevelProvider* levelProvider_ = nullptr;
};

}  // namespace gb::crafting
