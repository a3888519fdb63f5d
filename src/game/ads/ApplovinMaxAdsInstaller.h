#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::ads {

struct AppLovinMaxSettings;

// The AppLovin MAX ad network, on phones.
class ApplovinMaxAdsInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    core::PlatformType SupportedPlatformType() const override { return core::PlatformType::Mobile; }
    std::string Name() const override { return "Corvane.Advertising.ApplovinMax"; }

    // Logs every missing parameter; true when the settings can drive the service.
    static bool Validate(const AppLovinMaxSettings& settings);

protected:
    // A missing set-up is logged loudly, but the game runs on without ads.
    std::vector<core::ModuleVerificationResult> FindModuleErrors() override;
};

}  // namespace gb::ads
