/*
 * Fills one page of the debug panel with buttons that fire level-flow signals and a number entry
 * that moves the level provider to a chosen level. Inject must come before Initialize, and the
 * callbacks capture this object, so it has to live as long as the panel can call them.
 */
#include "game/flow/LevelDebugActions.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/debug/DebugPanel.h"
#include "game/signals/LevelCompleted.h"
#include "game/signals/LevelCompleting.h"
#include "game/signals/LevelFailed.h"
#include "game/signals/LevelFailing.h"
#include "game/signals/LevelRestarting.h"
#include "game/signals/ProcessFail.h"
#include "game/signals/SwitchingToGame.h"
#include "game/levels/ILevelProvider.h"

namespace gb::flow {
namespace {
constexpr const char* kPage = "Level";
}

void LevelDebugActions::Inject(engine::di::Injector& in) { in(panel_)(signalBus_)(levelProvider_); }

void LevelDebugActions::Initialize() {
    // The argument only serves to deduce the signal type; each press fires a newly
    // default-constructed signal.
    auto fire = [this]<class Signal>(Signal) { return [this] { signalBus_->Fire(Signal{}); }; };
    panel_->AddButton(kPage, {"Start level", fire(SwitchingToGame{})});
    panel_->AddButton(kPage, {"Level complete", fire(LevelCompleting{})});
    panel_->AddButton(kPage, {"Next", fire(LevelCompleted{})});
    panel_->AddButton(kPage, {"Level fail", fire(LevelFailing{})});
    panel_->AddButton(kPage, {"Process fail", fire(ProcessFail{})});
    // Labels do not mirror signal names: this one fires LevelFailed, while LevelRestarting belongs
    // to the next button.
    panel_->AddButton(kPage, {"Restart", fire(LevelFailed{})});
    panel_->AddButton(kPage, {"Level restart", fire(LevelRestarting{})});
    panel_->AddNumberAction(kPage, {"Choose level", [this](int n) { ChooseLevel(n); }});
}

// A level that cannot be built leaves the progress as it was; the panel says why.
void LevelDebugActions::ChooseLevel(int levelNumber) {
    // 0 and negative numbers are logged and dropped before the provider is asked; 1 is the lowest
    // number passed on.
    if (levelNumber < 1) {
        engine::core::Log::Error("Level numbers start at 1, not " + std::to_string(levelNumber));
        return;
    }
    try {
        levelProvider_->MoveTo(levelNumber);
    } catch (const std::exception& e) {
        engine::core::Log::Error("Level " + std::to_string(levelNumber) + " cannot be chosen: " + e.what());
    }
}

}  // namespace gb::flow
