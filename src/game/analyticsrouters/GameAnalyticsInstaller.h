#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::analytics {

// The game's event routers and the frame-time statistics signal.
class GameAnalyticsInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    core::Priority Priority() const override { return core::Priority::High; }
    std::string Name() const override { return "Game.Analytics"; }
};

}  // namespace gb::analytics
