#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/crafting/CarUsageSave.h"
#include "game/saves/SaveableComponent.h"

namespace gb::engine::di {
class SignalBus;
}

namespace gb::crafting {

class ILastCrystalProvider;

// Records the car type of every level start (the last crystal's), saved as "CarUsageSave". The
// crafting bench shows a car already driven for a shorter time.
class PlayerCraftStatistic : public saves::SaveableComponent<CarUsageSave> {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    void Initialize() override;

    const std::vector<cars::CarType>& UsedCarTypes() const { return usedCarTypes_; }
    bool WasUsed(const std::string& carTypeName) const;
    // Battles driven per car type name.
    const std::map<std::string, std::int32_t>& BattlesDriven() const { return battlesDriven_; }

    void OnLevelStarted();

    CarUsageSave Serialize() const override;
    // Counts below zero are errors in the file: they are logged and left out, the rest is kept.
    void Deserialize(const CarUsageSave& save, engine::serial::UtcDateTime lastSaveTime) override;

private:
    engine::di::SignalBus* signalBus_ = nullptr;
    ILastCrystalProvider* lastCrystalProvider_ = nullptr;
    std::vector<cars::CarType> usedCarTypes_;
    std::map<std::string, std::int32_t> battlesDriven_;
};

}  // namespace gb::crafting
