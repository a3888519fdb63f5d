#pragma once

namespace gb::engine::di {
class Injector;
}

namespace gb::core {

// Runs once at start-up, after every module is installed and the container started.
class IModuleInitializer {
public:
    virtual ~IModuleInitializer() = default;
    virtual void Inject(engine::di::Injector&) {}
    virtual void Prepare() = 0;
};

}  // namespace gb::core
