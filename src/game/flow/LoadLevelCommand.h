#pragma once
#include "engine/di/Lazy.h"
#include "game/core/Command.h"
#include "game/levels/Level.h"

namespace gb::engine::di {
class SignalBus;
}
namespace gb::arena {
class PrefabLevelParent;
}

namespace gb::flow {

// Shows the prepared level's arena (kept when it can be reused) and announces the level ready.
class LoadLevelCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    engine::async::Task<void> Execute() override;

private:
    levels::Level level_;  // the fired PrepareLevel's level
    engine::di::Lazy<arena::PrefabLevelParent> levelParent_;
    engine::di::SignalBus* signalBus_ = nullptr;
};

}  // namespace gb::flow
