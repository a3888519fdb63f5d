#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::ads {

// The fake ad network of debug builds, for when no real one is bound.
class FakeAdInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    core::BuildType SupportedBuildType() const override { return core::BuildType::Debug; }
    gb::core::Priority Priority() const override { return gb::core::Priority::Low; }
    std::string Name() const override { return "Corvane.Advertising.FakeAds"; }
};

}  // namespace gb::ads
