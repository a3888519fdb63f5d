#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/Window.h"

namespace gb::ui {

// The game's version and a way back; nothing in the flow opens it.
class SettingsWindow : public Window<> {
public:
    engine::scene::Ref<engine::ui::Button> closeButton;

    void Awake() override;

    template <class V>
    static void Reflect(V& v) {
        Window<>::Reflect(v);
        v("closeButton", &SettingsWindow::closeButton);
    }
};

}  // namespace gb::ui
