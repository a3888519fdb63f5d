#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::saves {

// The saves module: both stores over "save.dat", the pipeline that reads them at start-up, the
// scheduler and worker that write saves, the saveables' registry and injector, and the
// "Enable saves" debug switch.
class SavesInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    std::string Name() const override { return "Corvane.Saves"; }

protected:
    std::vector<core::ModuleVerificationResult> FindModuleErrors() override;
};

}  // namespace gb::saves
