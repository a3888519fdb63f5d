#pragma once
#include "engine/di/Lazy.h"
#include "game/core/LockableCommand.h"

namespace gb::arena {
class PrefabLevelParent;
}

namespace gb::flow {

// Removes the arena of the level that was left.
class UnloadLevelCommand : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    engine::di::Lazy<arena::PrefabLevelParent> levelParent_;
};

}  // namespace gb::flow
