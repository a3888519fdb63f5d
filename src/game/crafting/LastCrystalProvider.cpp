#include "game/crafting/LastCrystalProvider.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace gb::crafting {

tools::PlayerPrefsStoredValue<std::string>& LastCrystalProvider::Stored() const {
    if (!lastCrystal_) lastCrystal_.emplace(engine_->preferences(), kKey, std::string(kDefault));
    return *lastCrystal_;
}

const std::string& LastCrystalProvider::LastCrystal() const {
    return Stored().Value();
}

cars::CarType LastCrystalProvider::LastCrystalEnum() const {
    const std::string crystal = LastCrystal();
    // Crystal ids match car type names exactly, case included.
    if (auto type = EnumFromString<cars::CarType>(crystal); type && EnumToString(*type) == crystal) return *type;
    // A preference spoilt outside the game must not keep every level from starting.
    engine::core::Log::Error("The last crystal \"" + crystal + "\" is not a car type; it is " + kDefault + " again");
    Stored().SetValue(std::string(kDefault));
    return *EnumFromString<cars::CarType>(kDefault);
}

void LastCrystalProvider::SetLastCrystal(const std::string& crystal) {
    Stored().SetValue(crystal);
}

}  // namespace gb::crafting
