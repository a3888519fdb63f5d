#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::ui {

// The window framework: one UiBuilder for the whole application.
class UiInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::string Name() const override { return "Corvane.Ui"; }
};

}  // namespace gb::ui
