#pragma once
#include "game/core/Command.h"

namespace gb::arena {
class ILevelViewProvider;
}

namespace gb::flow {

// Finds the level view of the arena that was just built.
class PrepareLevelViewCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    engine::async::Task<void> Execute() override;

private:
    arena::ILevelViewProvider* levelViewProvider_ = nullptr;
};

}  // namespace gb::flow
