#pragma once
#include "engine/core/Error.h"
#include "engine/di/Injector.h"

namespace gb::engine::di {

class Container;

// Registers bindings with the container it is given by injection.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings() = 0;
    void Inject(Injector& in) { in(container_); }

protected:
    Container& container() const {
        if (!container_) throw InvalidOperationError("Installer used before it received its container");
        return *container_;
    }

private:
    Container* container_ = nullptr;
};

}  // namespace gb::engine::di
