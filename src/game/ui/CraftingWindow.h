#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/Window.h"

namespace gb::engine::di {
class SignalBus;
}

namespace gb::ui {

class StarsSpawner;
class UiBuilder;

// The home screen over the crafting room: its start button begins the current level, as does
// the end of a crafting presentation, and the stars rise behind the desk while it is open.
class CraftingWindow : public Window<> {
public:
    engine::scene::Ref<engine::ui::Button> startButton;
    engine::scene::Ref<engine::ui::Button> settingsButton;
    std::vector<engine::scene::Ref<StarsSpawner>> starsSpawners;

    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    void OnWindowOpened() override;
    void Start() override;
    void OnDestroy() override;

    // Fires SwitchingToGame, then closes.
    void StartGame();
    // Opens the settings window over this one, unless it is open already.
    void OpenSettingsWindow();
    void DisableStarsSpawners();
    // Closes the settings window with it.
    void BeforeClosing() override;

    template <class V>
    static void Reflect(V& v) {
        Window<>::Reflect(v);
        v("startButton", &CraftingWindow::startButton);
        v("settingsButton", &CraftingWindow::settingsButton);
        v("starsSpawners", &CraftingWindow::starsSpawners);
    }

private:
    UiBuilder* uiBuilder_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;
    bool subscribed_ = false;
};

}  // namespace gb::ui
