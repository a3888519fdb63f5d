#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::input {

// The one-finger input: the input provider, the debug hot keys and the floating joystick.
class InputInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    std::string Name() const override { return "Kestrow.Input"; }
};

}  // namespace gb::input
