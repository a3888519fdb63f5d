#pragma once
#include "game/ads/IAdEventTracker.h"

namespace gb::ads {

// An ad network: started once by the advertiser, then asked for ads.
class IAdProvider : public IAdEventTracker {
public:
    virtual void Start() = 0;
};

}  // namespace gb::ads
