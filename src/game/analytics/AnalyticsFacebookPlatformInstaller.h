#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::analytics {

// Facebook app events, on phones; its start initialises the service and announces the user.
class AnalyticsFacebookPlatformInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    core::PlatformType SupportedPlatformType() const override { return core::PlatformType::Mobile; }
    std::string Name() const override { return "Corvane.Analytics.Facebook"; }

protected:
    std::vector<core::ModuleVerificationResult> FindModuleErrors() override;
};

}  // namespace gb::analytics
