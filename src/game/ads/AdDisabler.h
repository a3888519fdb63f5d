#pragma once
#include "game/ads/AdDisableSaveData.h"
#include "game/ads/IAdDisabler.h"
#include "game/saves/SaveableComponent.h"

namespace gb::ads {

// The saved flag that turns ads off; only the save changes it.
class AdDisabler : public saves::SaveableComponent<AdDisableSaveData>, public IAdDisabler {
public:
    using Interfaces = engine::di::Interfaces<IAdDisabler, engine::di::IInitializable>;

    void Inject(engine::di::Injector& in) { SaveableComponent::Inject(in); }

    bool ShouldDisableAds() const override { return shouldDisableAds_; }

    AdDisableSaveData Serialize() const override;
    void Deserialize(const AdDisableSaveData& save, engine::serial::UtcDateTime lastSaveTime) override;

private:
    bool shouldDisableAds_ = false;
};

}  // namespace gb::ads
