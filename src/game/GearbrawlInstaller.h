#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::flow {

// The game module, installed last: the game's own services on top of every framework module.
// Its initializer registers the game's currencies before any save is applied.
class GearbrawlInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    core::Priority Priority() const override { return core::Priority::Low; }
    std::string Name() const override { return "Game.Gearbrawl"; }
};

}  // namespace gb::flow
