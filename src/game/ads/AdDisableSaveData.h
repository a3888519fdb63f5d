#pragma once
#include <string_view>

#include "game/saves/ISaveComponent.h"

namespace gb::ads {

// The "Ads" save block: whether interstitials and the banner are switched off for good.
struct AdDisableSaveData : saves::ISaveComponent {
    static constexpr std::string_view SaveComponentName = "Ads";

    bool ShouldDisable = false;

    template <class V>
    static void Reflect(V& v) {
        v("ShouldDisable", &AdDisableSaveData::ShouldDisable);
    }
};

}  // namespace gb::ads
