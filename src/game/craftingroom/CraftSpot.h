/*
 * Ties a fixed scene point to the item currently on it; whether insertedCrystal is set is the sole
 * test for an occupied spot.
 */
#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/craftingroom/CraftingItem.h"

namespace gb::craftingroom {

// A place on the bench and what sits there.
struct CraftSpot {
    engine::scene::Ref<engine::scene::GameObject> spotPoint;
    engine::scene::Ref<CraftingItem> insertedCrystal;

    template <class V>
    static void Reflect(V& v) {
        // insertedCrystal is left out because the bench fills it at run time.
        v("spotPoint", &CraftSpot::spotPoint);
    }

    bool IsEmpty() const { return !insertedCrystal; }
    // Can be asked of an empty spot, which answers with an empty string.
    std::string InsertedComponentId() const { return IsEmpty() ? std::string() : insertedCrystal->CrystalId; }
};

}  // namespace gb::craftingroom
