#pragma once

namespace gb::ads {

// Whether interstitials are switched on (remotely, or by the debug toggle).
class IInterstitialsAvailabilityProvider {
public:
    virtual ~IInterstitialsAvailabilityProvider() = default;
    virtual bool IsAvailable() const = 0;
};

}  // namespace gb::ads
