#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::analytics {

// The analytics facade, and the event store that records everything it sends.
class AnalyticsInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    core::Priority Priority() const override { return core::Priority::High; }
    std::string Name() const override { return "Corvane.Analytics"; }
};

}  // namespace gb::analytics
