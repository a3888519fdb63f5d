#pragma once
#include "engine/scene/Routine.h"
#include "game/core/LockableCommand.h"

namespace gb::core {
class CoroutineProvider;
}
namespace gb::levels {
class LevelBasedConfigs;
struct LevelSettings;
}  // namespace gb::levels

namespace gb::flow {

// Holds the level's end for a delay of game time taken from the level settings.
class WaitAfterLevelEndingCommand : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;
    virtual float Seconds(const levels::LevelSettings& settings) const = 0;

private:
    static engine::scene::Routine Wait(float seconds, std::function<void()> unlock);

    core::CoroutineProvider* coroutineProvider_ = nullptr;
    levels::LevelBasedConfigs* configs_ = nullptr;
};

}  // namespace gb::flow
