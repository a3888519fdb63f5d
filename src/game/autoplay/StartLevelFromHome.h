#pragma once
#include "game/autoplay/IHomeStrategy.h"

namespace gb::autoplay {

// Goes straight into the next level with the car the player already has: presses the crafting
// window's start button.
class StartLevelFromHome : public IHomeStrategy {
public:
    static constexpr const char* kStartButton = "CraftingWindow/Start";

    bool ActAtHome(ui::UiTapper& tapper) override;
};

}  // namespace gb::autoplay
