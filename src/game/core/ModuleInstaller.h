#pragma once
#include <vector>

#include "engine/di/Installer.h"
#include "game/core/IModuleInstaller.h"

namespace gb::core {

// Base of every module installer: it is its own container installer and verifier,
// supports every build and platform at the simple priority, and has no initializer
// unless it says otherwise.
class ModuleInstaller : public engine::di::Installer, public IModuleInstaller, public IModuleVerifier {
public:
    engine::di::Installer* ContextInstaller() override { return this; }
    IModuleVerifier* Verifier() override { return this; }
    ModuleVerificationResult Verify() override;
    std::shared_ptr<IModuleInitializer> ModuleInitializer() override { return nullptr; }
    BuildType SupportedBuildType() const override { return BuildType::Any; }
    PlatformType SupportedPlatformType() const override { return PlatformType::Any; }
    gb::core::Priority Priority() const override { return gb::core::Priority::Simple; }

protected:
    // The checks of this module's set-up; one verified result by default.
    virtual std::vector<ModuleVerificationResult> FindModuleErrors() { return {ModuleVerificationResult::NoErrors()}; }
};

}  // namespace gb::core
