/*
 * Converts a layer mask between its bits and JSON. Names are resolved through the project's layer
 * table in both directions, so the same JSON can give other bits once the layer settings change,
 * while a number bypasses the table.
 */
#include "engine/physics/LayerMask.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Layers.h"

namespace gb::engine::serial {

void JsonCodec<physics::LayerMask>::Read(const nlohmann::json& json, physics::LayerMask& out, ReadContext& ctx) {
    if (json.is_number()) {
        JsonCodec<std::uint32_t>::Read(json, out.value, ctx);
        return;
    }
    if (!json.is_array()) ctx.Fail("expected a list of layer names or a number");
    // The bits gather in a local, and out is assigned only after the last name has been resolved.
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        ReadContext::Scope scope(ctx, i);
        if (!json[i].is_string()) ctx.Fail("expected a layer name");
        const int layer = physics::Layers::NameToLayer(json[i].get_ref<const std::string&>());
        if (layer < 0) ctx.Fail("there is no layer named '" + json[i].get<std::string>() + "'");
        // Layers 0 and 3 give 1 | 8 = 9. A repeated name sets the same bit again and changes
        // nothing.
        mask |= 1u << layer;
    }
    out.value = mask;
}

// An empty mask is written as an empty list. If even one set bit belongs to an unnamed layer, the
// whole mask becomes a number.
nlohmann::json JsonCodec<physics::LayerMask>::Write(const physics::LayerMask& value) {
    nlohmann::json names = nlohmann::json::array();
    for (int layer = 0; layer < physics::LayerTable::kLayerCount; ++layer) {
        if (!value.Contains(layer)) continue;
        std::string_view name = physics::Layers::LayerToName(layer);
        // An unnamed layer has no name to write: the number keeps every bit.
        if (name.empty()) return value.value;
        names.push_back(std::string(name));
    }
    return names;
}

}  // namespace gb::engine::serial
