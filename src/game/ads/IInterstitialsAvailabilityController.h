#pragma once

namespace gb::ads {

class IInterstitialsAvailabilityController {
public:
    virtual ~IInterstitialsAvailabilityController() = default;
    // The debug toggle.
    virtual void Toggle(bool isAvailable) = 0;
    // The configured value, applied once at start-up.
    virtual void ApplyDefault(bool isAvailable) = 0;
};

}  // namespace gb::ads
