#pragma once
#include <cstdint>
#include <string>

namespace gb::crafting {

// Which levels grant which crystals. The look-ups that need a granting level throw
// InvalidOperationError when there is none; ask HasCrystalOn first where a level may grant nothing.
class ICrystalLevelProvider {
public:
    virtual ~ICrystalLevelProvider() = default;
    virtual std::string GetCrystalIdFor(const std::string& levelId) const = 0;
    virtual bool HasCrystalOn(const std::string& levelId) const = 0;
    virtual bool HasCrystalOnCurrentLevel() const = 0;
    virtual std::string GetCurrentCrystalId() const = 0;
    // -1 when the current level grants nothing.
    virtual std::int32_t GetCurrentCrystalIndex() const = 0;
    // The level number granting the crystal: its place in the tutorial order followed by the main
    // order, from 1; 0 when its level is in neither.
    virtual std::int32_t GetLevelFor(const std::string& crystalId) const = 0;
};

}  // namespace gb::crafting
