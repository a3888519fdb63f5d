#pragma once
#include "game/signals/LevelFailed.h"
#include "game/ui/OneShotResultWindow.h"

namespace gb::ui {

// The lost level's result; Restart plays the level again, once.
class LevelFailedWindow : public OneShotResultWindow<flow::LevelFailed> {
public:
    void Restart() { Proceed(); }

protected:
    const char* ButtonName() const override { return "restart"; }
};

}  // namespace gb::ui
