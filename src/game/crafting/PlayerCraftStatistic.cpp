/*
 * Counts a battle for the last crystal's car type at each level start. The signal subscribed to in
 * Initialize leads to OnLevelStarted, which updates the list of distinct types and the count per
 * name together and then schedules a save. Serialize and Deserialize copy both records to and from
 * the save structure.
 */
#include "game/crafting/PlayerCraftStatistic.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/crafting/ILastCrystalProvider.h"
#include "game/signals/LevelStarted.h"

namespace gb::crafting {

void PlayerCraftStatistic::Inject(engine::di::Injector& in) {
    // This Inject takes the place of the base class's, so the base has to be called by hand to
    // receive its own services.
    SaveableComponent::Inject(in);
    in(signalBus_)(lastCrystalProvider_);
}

void PlayerCraftStatistic::Initialize() {
    SaveableComponent::Initialize();
    signalBus_->Subscribe<flow::LevelStarted>(this, &PlayerCraftStatistic::OnLevelStarted);
}

bool PlayerCraftStatistic::WasUsed(const std::string& carTypeName) const {
    // Compares names instead of parsing the argument, so a text that names no car type simply
    // gives false.
    return std::any_of(usedCarTypes_.begin(), usedCarTypes_.end(),
                       [&](cars::CarType type) { return EnumToString(type) == carTypeName; });
}

void PlayerCraftStatistic::OnLevelStarted() {
    const cars::CarType type = lastCrystalProvider_->LastCrystalEnum();
    if (std::find(usedCarTypes_.begin(), usedCarTypes_.end(), type) == usedCarTypes_.end())
        usedCarTypes_.push_back(type);
    // A type seen for the first time starts from zero, so its first battle is stored as 1.
    ++battlesDriven_[std::string(EnumToString(type))];
    ScheduleSave();
}

CarUsageSave PlayerCraftStatistic::Serialize() const {
    CarUsageSave save;
    save.UsedCarTypes = usedCarTypes_;
    save.BattlesDriven = battlesDriven_;
    return save;
}

void PlayerCraftStatistic::Deserialize(const CarUsageSave& save, engine::serial::UtcDateTime) {
    // Loading replaces what is in memory. Repeated types are dropped and the first place is kept:
    // A, B, A loads as A, B.
    usedCarTypes_.clear();
    for (cars::CarType type : save.UsedCarTypes)
        if (std::find(usedCarTypes_.begin(), usedCarTypes_.end(), type) == usedCarTypes_.end())
            usedCarTypes_.push_back(type);
    battlesDriven_.clear();
    for (const auto& [name, count] : save.BattlesDriven) {
        if (count < 0) {
            engine::core::Log::Error("CarUsageSave: " + name + " was driven in " + std::to_string(count) +
                                     " battles; the count is left out");
            continue;
        }
        // The name is not checked against the car types, so a count under an unknown name is kept
        // and saved again.
        battlesDriven_[name] = count;
    }
}

}  // namespace gb::crafting
