#pragma once
#include "engine/di/Injector.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/ButtonBinding.h"
#include "game/ui/Window.h"

namespace gb::ui {

// The end-of-level windows: one button that fires TSignal (delivered to its marker types too)
// and closes the window. Only the first press counts.
template <class TSignal>
class OneShotResultWindow : public Window<> {
public:
    engine::scene::Ref<engine::ui::Button> button;

    void Inject(engine::di::Injector& in) override { in(signalBus_); }
    void Awake() override {
        Window<>::Awake();
        BindClick(button, Describe(), ButtonName(), [this] { Proceed(); });
        SetInteractable(button, false);
    }
    void OnWindowOpened() override { SetInteractable(button, true); }

    template <class V>
    static void Reflect(V& v) {
        Window<>::Reflect(v);
        v("button", &OneShotResultWindow::button);
    }

protected:
    virtual const char* ButtonName() const = 0;
    void Proceed() {
        if (isClosing) return;
        isClosing = true;
        signalBus_->Fire(TSignal{});
        Close();
    }

private:
    engine::di::SignalBus* signalBus_ = nullptr;
    bool isClosing = false;
};

}  // namespace gb::ui
