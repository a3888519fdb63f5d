/*
 * Connects the home screen's buttons and two crafting signals to its actions. Awake binds the
 * buttons, Start subscribes and sets the stars going, and OnDestroy undoes the subscriptions. The
 * start button and CraftingEnded both lead to StartGame, which announces the switch and closes the
 * window.
 */
#include "game/ui/CraftingWindow.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/signals/CraftingEnded.h"
#include "game/signals/CraftingHandsChanged.h"
#include "game/signals/SwitchingToGame.h"
#include "game/ui/ButtonBinding.h"
#include "game/ui/SettingsWindow.h"
#include "game/ui/StarsSpawner.h"
#include "game/ui/UiBuilder.h"

namespace gb::ui {

void CraftingWindow::Inject(engine::di::Injector& in) {
    in(uiBuilder_)(signalBus_);
}

void CraftingWindow::Awake() {
    Window<>::Awake();
    BindClick(startButton, Describe(), "start", [this] { StartGame(); });
    // Stays off until OnWindowOpened, so a tap during the opening cannot start the level.
    SetInteractable(startButton, false);
    if (settingsButton) settingsButton->onClick.AddListener([this] { OpenSettingsWindow(); });
}

void CraftingWindow::Start() {
    signalBus_->Subscribe<flow::CraftingEnded>(this, &CraftingWindow::StartGame);
    signalBus_->Subscribe<flow::CraftingHandsChanged>(this, &CraftingWindow::DisableStarsSpawners);
    // Lets OnDestroy skip the unsubscribing when the window goes before Start has run.
    subscribed_ = true;
    for (auto& spawner : starsSpawners)
        if (spawner) spawner->StartSpawning();
}

void CraftingWindow::OnDestroy() {
    if (!subscribed_) return;
    signalBus_->Unsubscribe<flow::CraftingEnded>(this, &CraftingWindow::StartGame);
    signalBus_->Unsubscribe<flow::CraftingHandsChanged>(this, &CraftingWindow::DisableStarsSpawners);
}

void CraftingWindow::OnWindowOpened() {
    SetInteractable(startButton, true);
}

void CraftingWindow::StartGame() {
    if (IsClosing()) return;  // a second tap while it fades out must not start the level twice
    signalBus_->Fire(flow::SwitchingToGame{});
    Close();
}

void CraftingWindow::OpenSettingsWindow() {
    // Ignored while this window is on its way out, and a second settings window is not stacked on
    // an open one.
    if (IsClosing() || uiBuilder_->FindWindow<SettingsWindow>()) return;
    uiBuilder_->CreateWindow<SettingsWindow>();
}

void CraftingWindow::DisableStarsSpawners() {
    // Entries may be unset, so each is tested, here as in Start.
    for (auto& spawner : starsSpawners)
        if (spawner) spawner->StopSpawning();
}

void CraftingWindow::BeforeClosing() {
    Window<>::BeforeClosing();
    if (auto* settings = uiBuilder_->FindWindow<SettingsWindow>()) settings->Close();
}

}  // namespace gb::ui
