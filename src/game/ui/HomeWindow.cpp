#include "game/ui/HomeWindow.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/signals/SwitchingToGame.h"
#include "game/ui/ButtonBinding.h"

namespace gb::ui {

void HomeWindow::Inject(engine::di::Injector& in) {
    in(signalBus_);
}

void HomeWindow::Awake() {
    Window<>::Awake();
    BindClick(startButton, Describe(), "start", [this] { StartGame(); });
    SetInteractable(startButton, false);
    if (settingsButton) settingsButton->onClick.AddListener([this] { OpenSettingsWindow(); });
}

void HomeWindow::OnWindowOpened() {
    SetInteractable(startButton, true);
}

void HomeWindow::StartGame() {
    if (IsClosing()) return;  // a second tap while it fades out must not start the level twice
    signalBus_->Fire(flow::SwitchingToGame{});
    Close();
}

}  // namespace gb::ui
