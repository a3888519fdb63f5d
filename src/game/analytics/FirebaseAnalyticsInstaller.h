/*
 * Describes the Firebase module to the installer framework: mobile only, with bindings, a start
 * step and a configuration check of its own.
 */
#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::analytics {

// Firebase Analytics, on phones; its start logs the app-open event.
class FirebaseAnalyticsInstaller : public core::ModuleInstaller {
public:
    // Resource name handed to Resources::LoadText, written without a file extension.
    static constexpr const char* kConfigurationFile = "google-services";

    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    core::PlatformType SupportedPlatformType() const override { return core::PlatformType::Mobile; }
    std::string Name() const override { return "Corvane.Analytics.Firebase"; }

protected:
    std::vector<core::ModuleVerificationResult> FindModuleErrors() override;
};

}  // namespace gb::analytics
