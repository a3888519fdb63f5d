#pragma once
#include <exception>
#include <functional>
#include <string>

#include "engine/scene/Routine.h"
#include "game/core/LockableCommand.h"

namespace gb::core {
class CoroutineProvider;
}

namespace gb::engine::scene {
class World;
}

namespace gb::flow {

// Replaces every scene but the loader and splash scenes with `Scene()`, making it
// active. With BlockExecution the command's run waits until the scene is active, and fails when it
// could not be loaded.
class SwitchSceneCommand : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    virtual std::string Scene() const = 0;
    virtual bool BlockExecution() const { return true; }
    void Execute() override;

    // Kept free of the command: it may outlive a command that does not block.
    static engine::scene::Routine Load(engine::scene::World& world, std::string scene, std::function<void()> onActive,
                                       std::function<void(std::exception_ptr)> onFailed);

private:
    core::CoroutineProvider* coroutineProvider_ = nullptr;
    engine::scene::World* world_ = nullptr;
};

}  // namespace gb::flow
