/*
 * Forwards each request to the engine's UTC clock and keeps no time of its own.
 */
#pragma once
#include "engine/core/Clock.h"
#include "game/ads/ITimeProvider.h"

namespace gb::ads {

class TimeProvider : public ITimeProvider {
public:
    std::chrono::system_clock::time_point CurrentTime() const override { return engine::core::Clock::UtcNow(); }
};

}  // namespace gb::ads
