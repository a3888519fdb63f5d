#pragma once
#include <cstdint>

namespace gb::engine::scene {

// Which per-frame hooks a behaviour class overrides; the world only schedules those.
enum HookMask : std::uint8_t {
    kHookNone = 0,
    kHookFixedUpdate = 1,
    kHookUpdate = 2,
    kHookLateUpdate = 4,
};

}  // namespace gb::engine::scene
