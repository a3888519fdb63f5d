#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::craftingroom {

// Marks what the player taps to craft the pair on the bench.
class CraftingArea : public engine::scene::Behaviour {
public:
    template <class V>
    static void Reflect(V&) {}
};

}  // namespace gb::craftingroom
