#pragma once
#include <cstdint>
#include <string_view>

#include "game/saves/ISaveComponent.h"

namespace gb::levels {

// The attempt counters: levels started in total, and starts of the current level since its last win.
struct LastAttemptSave : saves::ISaveComponent {
    static constexpr std::string_view SaveComponentName = "LastAttemptSave";

    std::int32_t OverallStartedLevels = 0;
    std::int32_t Attempt = 0;

    template <class V>
    static void Reflect(V& v) {
        v("OverallStartedLevels", &LastAttemptSave::OverallStartedLevels);
        v("Attempt", &LastAttemptSave::Attempt);
    }
};

}  // namespace gb::levels
