#pragma once
#include <nlohmann/json.hpp>

namespace gb::engine::di {
class Container;
}

namespace gb::craftingroom {

// Crafting as the state dump shows it: the last crystal, the crystals owned (id -> count), the
// crystal on the bench (or null, also when the room is closed) and the battles driven per car type.
nlohmann::json CraftingStateJson(engine::di::Container& app);

}  // namespace gb::craftingroom
