#pragma once
#include "game/signals/LevelCompleted.h"
#include "game/ui/OneShotResultWindow.h"

namespace gb::ui {

// The won level's result (leaderboard, weapon progress); Next moves on, once.
class LevelCompletedWindow : public OneShotResultWindow<flow::LevelCompleted> {
public:
    void Next() { Proceed(); }

protected:
    const char* ButtonName() const override { return "next"; }
};

}  // namespace gb::ui
