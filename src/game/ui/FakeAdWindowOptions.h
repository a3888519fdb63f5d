#pragma once
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "game/ads/AdWatchResult.h"
#include "game/ui/IWindowOptions.h"

namespace gb::ui {

// The ad the fake window stands in for, and where its result goes.
struct FakeAdWindowOptions : IWindowOptions {
    std::string Placement;
    bool IsRewarded = false;
    engine::async::TaskCompletionSource<ads::AdWatchResult> Tcs;
};

}  // namespace gb::ui
