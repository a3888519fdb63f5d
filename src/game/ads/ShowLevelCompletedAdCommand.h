#pragma once
#include "game/ads/ShowAdCommand.h"

namespace gb::ads {

// The interstitial after a won level. The level flow does not show it at present.
class ShowLevelCompletedAdCommand : public ShowAdCommand {
protected:
    const char* Placement() const override { return "LevelCompleted"; }
};

}  // namespace gb::ads
