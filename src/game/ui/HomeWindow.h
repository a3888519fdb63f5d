#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/Window.h"

namespace gb::engine::di {
class SignalBus;
}

namespace gb::ui {

// A title screen with a start button; the level flow never opens it.
class HomeWindow : public Window<> {
public:
    engine::scene::Ref<engine::ui::Button> startButton;
    engine::scene::Ref<engine::ui::Button> settingsButton;

    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    void OnWindowOpened() override;

    // Fires SwitchingToGame, then closes.
    void StartGame();
    // Leaves for the settings: closes the home window.
    void OpenSettingsWindow() { Close(); }

    template <class V>
    static void Reflect(V& v) {
        Window<>::Reflect(v);
        v("startButton", &HomeWindow::startButton);
        v("settingsButton", &HomeWindow::settingsButton);
    }

private:
    engine::di::SignalBus* signalBus_ = nullptr;
};

}  // namespace gb::ui
