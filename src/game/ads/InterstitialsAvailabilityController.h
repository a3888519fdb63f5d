#pragma once
#include "engine/di/Interfaces.h"
#include "game/ads/IInterstitialsAvailabilityController.h"
#include "game/ads/IInterstitialsAvailabilityProvider.h"

namespace gb::ads {

// Off until the configuration says otherwise, so no interstitial shows before the rules are known.
class InterstitialsAvailabilityController : public IInterstitialsAvailabilityProvider,
                                            public IInterstitialsAvailabilityController {
public:
    using Interfaces = engine::di::Interfaces<IInterstitialsAvailabilityProvider, IInterstitialsAvailabilityController>;

    bool IsAvailable() const override { return isAvailable_; }
    void Toggle(bool isAvailable) override { isAvailable_ = isAvailable; }
    void ApplyDefault(bool isAvailable) override { isAvailable_ = isAvailable; }

private:
    bool isAvailable_ = false;
};

}  // namespace gb::ads
