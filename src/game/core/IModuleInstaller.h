#pragma once
#include <memory>
#include <string>

#include "game/core/BuildType.h"
#include "game/core/IModuleInitializer.h"
#include "game/core/IModuleVerifier.h"

namespace gb::engine::di {
class Installer;
}

namespace gb::core {

// One module of the application: the bindings it installs, what checks its set-up,
// what runs at start-up, and where it may run.
class IModuleInstaller {
public:
    virtual ~IModuleInstaller() = default;
    // The installer whose bindings are installed for the module; may be absent.
    virtual engine::di::Installer* ContextInstaller() = 0;
    // A new initializer each time it is read, or none.
    virtual std::shared_ptr<IModuleInitializer> ModuleInitializer() = 0;
    virtual IModuleVerifier* Verifier() = 0;
    virtual gb::core::Priority Priority() const = 0;
    virtual BuildType SupportedBuildType() const = 0;
    virtual PlatformType SupportedPlatformType() const = 0;
    virtual std::string Name() const = 0;
};

}  // namespace gb::core
