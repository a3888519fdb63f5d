#pragma once
#include <cstdint>

namespace gb::engine::scene {

// Which per-frame hooks a behaviour class overrides; the world only schedules those, and
// physics calls contact hooks only on behaviours that have some.
enum HookMask : std::uint8_t {
    kHookNone = 0,
    kHookFixedUpdate = 1,
    kHookUpdate = 2,
    kHookLateUpdate = 4,
    kHookContacts = 8,  // any trigger or collision enter/stay/exit
};

}  // namespace gb::engine::scene
