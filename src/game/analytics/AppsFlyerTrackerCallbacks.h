#pragma once
#include <memory>

#include "engine/scene/Behaviour.h"
#include "game/analytics/AppsFlyerAttribution.h"

namespace gb::analytics {

// The scene object's behaviour AppsFlyer calls back on; it lives across scene loads and hands
// the callbacks to the attribution copy.
class AppsFlyerTrackerCallbacks : public engine::scene::Behaviour, public sdk::IAppsFlyerConversionData {
public:
    void SetAttribution(std::shared_ptr<AppsFlyerAttribution> attribution) { attribution_ = std::move(attribution); }
    void Awake() override;

    void onConversionDataSuccess(const std::string& data) override { attribution_->onConversionDataSuccess(data); }
    void onConversionDataFail(const std::string& error) override { attribution_->onConversionDataFail(error); }
    void onAppOpenAttribution(const std::string& data) override { attribution_->onAppOpenAttribution(data); }
    void onAppOpenAttributionFailure(const std::string& error) override {
        attribution_->onAppOpenAttributionFailure(error);
    }

private:
    std::shared_ptr<AppsFlyerAttribution> attribution_;
};

}  // namespace gb::analytics
