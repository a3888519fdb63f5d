#pragma once
#include <functional>

#include "game/ui/IWindowOptions.h"

namespace gb::ui {

// What the revive offer does when the player refuses (or runs out of time) and when an ad revives.
struct ReviveWindowOptions : IWindowOptions {
    std::function<void()> OnReject;
    std::function<void()> OnSuccess;
};

}  // namespace gb::ui
