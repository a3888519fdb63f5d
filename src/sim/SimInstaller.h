#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::sim {

// The balance simulator's module: the battle's set-up, in the game it runs.
class SimInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::string Name() const override { return "Kestrow.Simulator"; }
};

}  // namespace gb::sim
