#pragma once
#include "game/ui/Window.h"

namespace gb::engine::di {
class SignalBus;
}

namespace gb::ui {

// The HUD of a running level (level progress, countdown, health bars); it closes itself when
// the level has ended.
class GameWindow : public Window<> {
public:
    void Inject(engine::di::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelEnded() { Close(); }

    engine::di::SignalBus* signalBus_ = nullptr;
    bool subscribed_ = false;
};

}  // namespace gb::ui
