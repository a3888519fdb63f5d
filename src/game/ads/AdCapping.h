#pragma once
#include "engine/di/Interfaces.h"
#include "game/ads/IAdCapping.h"

namespace gb::engine::di {
class Injector;
}

namespace gb::ads {

class IAdsInfoProvider;
class InterstitialConfig;
struct PlacementsCappingSetup;

// Time capping of interstitials: per group of placements and globally, against the watch history.
// Exactly the capping's seconds after the last watch the placement is free again.
class AdCapping : public IAdCapping {
public:
    using Interfaces = engine::di::Interfaces<IAdCapping>;

    void Inject(engine::di::Injector& in);
    bool IsCapped(const std::string& placement) const override;

private:
    bool IsCappedBy(const PlacementsCappingSetup& setup) const;

    InterstitialConfig* config_ = nullptr;
    IAdsInfoProvider* adsInfo_ = nullptr;
};

}  // namespace gb::ads
