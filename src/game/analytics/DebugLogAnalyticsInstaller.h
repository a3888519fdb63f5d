#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::analytics {

// The log-line platform of debug builds.
class DebugLogAnalyticsInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    core::BuildType SupportedBuildType() const override { return core::BuildType::Debug; }
    std::string Name() const override { return "Corvane.Analytics.DebugLog"; }
};

}  // namespace gb::analytics
