#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/physics/LayerTable.h"

namespace gb::engine::physics {

// The project's physics layers, from the settings asset "Settings/Layers" (read on first
// use; a missing or invalid asset logs an error and leaves only "Default", colliding with
// everything).
class Layers {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    // Layer 2 is "Ignore Raycast": ray and sphere casts skip it unless their mask names it.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
    // The mask of the named layers: GetMask({"Car", "Minion"}). Throws ArgumentError for a name
    // that is no layer, so that a typo never turns into a query that silently finds nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // GetMask("Car", "Minion")
    template <class... Names>
    static std::uint32_t GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    static const LayerTable& Table();
};

}  // namespace gb::engine::physics
