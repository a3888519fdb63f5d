#pragma once
#include "game/ads/ShowAdCommand.h"

namespace gb::ads {

// The interstitial between a lost level and its restart.
class ShowLevelFailedAdCommand : public ShowAdCommand {
protected:
    const char* Placement() const override { return "LevelFailed"; }
};

}  // namespace gb::ads
