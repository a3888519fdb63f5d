/*
 * Copies the ads-off flag to and from its save block unchanged; the save time is not used.
 */
#include "game/ads/AdDisabler.h"

namespace gb::ads {

AdDisableSaveData AdDisabler::Serialize() const {
    AdDisableSaveData save;
    save.ShouldDisable = shouldDisableAds_;
    return save;
}

void AdDisabler::Deserialize(const AdDisableSaveData& save, engine::serial::UtcDateTime) {
    shouldDisableAds_ = save.ShouldDisable;
}

}  // namespace gb::ads
