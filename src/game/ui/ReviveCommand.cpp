/*
 * Opens the revive window while holding the command's lock, and gives the window one callback for
 * each outcome.
 */
#include "game/ui/ReviveCommand.h"

#include "engine/di/Container.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/ITimeCounterController.h"
#include "game/ui/ReviveWindow.h"
#include "game/ui/UiBuilder.h"

namespace gb::ui {

void ReviveCommand::Inject(engine::di::Injector& in) {
    in(levelProvider_)(uiBuilder_)(timeCounters_);
}

void ReviveCommand::Execute() {
    // Tutorials leave before Lock, so nothing is held and no window opens.
    if (levelProvider_->CurrentLevel().Config.IsTutorial) return;
    Lock();
    auto options = std::make_shared<ReviveWindowOptions>();
    options->OnReject = Unlocker();
    // Captures this, so the command has to outlive the window's use of the callback.
    options->OnSuccess = [this] {
        timeCounters_->GamePlayTimeCounter().Resume();
        Cancel();
    };
    uiBuilder_->CreateWindowWithOptions<ReviveWindow>(options, UiRootType::Local);
}

}  // namespace gb::ui
