#pragma once
#include <cstdint>
#include <functional>

#include "game/levels/LevelState.h"

namespace gb::levels {

// The one authoritative level state, derived from the level-flow signals.
class ILevelStateProvider {
public:
    using Handler = std::function<void(LevelState from, LevelState to)>;
    using SubscriptionId = std::uint64_t;

    virtual ~ILevelStateProvider() = default;
    virtual SubscriptionId SubscribeLevelStateChanged(Handler handler) = 0;
    virtual void UnsubscribeLevelStateChanged(SubscriptionId id) = 0;
    virtual LevelState CurrentState() const = 0;
};

}  // namespace gb::levels
