#pragma once
#include "game/core/LockableCommand.h"

namespace gb::core {
class CoroutineProvider;
}

namespace gb::engine::scene {
class World;
}

namespace gb::flow {

// Unloads the game scene; its run goes on once the unload has finished.
class UnloadGameSceneCommand : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    core::CoroutineProvider* coroutineProvider_ = nullptr;
    engine::scene::World* world_ = nullptr;
};

}  // namespace gb::flow
