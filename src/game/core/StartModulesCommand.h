#pragma once
#include "game/core/Command.h"

namespace gb::engine::di {
class Container;
}

namespace gb::core {

class ContextInstallersHolder;

// Runs every module's initializer once, in module order, within one frame.
class StartModulesCommand : public Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    engine::async::Task<void> Execute() override;

private:
    ContextInstallersHolder* holder_ = nullptr;
    engine::di::Container* container_ = nullptr;
};

}  // namespace gb::core
