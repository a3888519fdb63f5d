#pragma once

namespace gb::ads {

class IAdDisabler {
public:
    virtual ~IAdDisabler() = default;
    // Interstitials and the banner stay off; rewarded ads are the player's own choice and still show.
    virtual bool ShouldDisableAds() const = 0;
};

}  // namespace gb::ads
