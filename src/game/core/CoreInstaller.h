#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::core {

// The application core: the routine host and the start-up signal.
class CoreInstaller : public ModuleInstaller {
public:
    void InstallBindings() override;
    gb::core::Priority Priority() const override { return gb::core::Priority::Highest; }
    std::string Name() const override { return "Corvane.Core"; }
};

}  // namespace gb::core
