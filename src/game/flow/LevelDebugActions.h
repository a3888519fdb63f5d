#pragma once
#include "engine/di/Interfaces.h"

namespace gb::engine::di {
class Injector;
class SignalBus;
}  // namespace gb::engine::di
namespace gb::debug {
class DebugPanel;
}
namespace gb::levels {
class ILevelProvider;
}

namespace gb::flow {

// The debug panel's "Level" page: drives the level flow by hand (and headless runs by
// --debug-action). Besides standing in for the buttons of the game's windows, these are the only
// senders of ProcessFail, LevelFailing and LevelRestarting.
class LevelDebugActions : public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    void Initialize() override;

private:
    void ChooseLevel(int levelNumber);

    debug::DebugPanel* panel_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;
    levels::ILevelProvider* levelProvider_ = nullptr;
};

}  // namespace gb::flow
