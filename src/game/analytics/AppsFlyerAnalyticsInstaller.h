#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::analytics {

// AppsFlyer, on phones; its start sets the service up and receives the install attribution.
class AppsFlyerAnalyticsInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    core::PlatformType SupportedPlatformType() const override { return core::PlatformType::Mobile; }
    std::string Name() const override { return "Corvane.Analytics.AppsFlyer"; }

protected:
    std::vector<core::ModuleVerificationResult> FindModuleErrors() override;
};

}  // namespace gb::analytics
