#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::sound {

// Sounds, music and vibrations with the player's three switches.
class SoundModule : public core::ModuleInstaller {
public:
    static constexpr const char* kViewTemplate = "Prefabs/Sounds";

    void InstallBindings() override;
    std::string Name() const override { return "Corvane.Sound"; }
    // Adds the sound page to the debug panel.
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
};

}  // namespace gb::sound
