/*
 * Holds the layer names and decides which layers collide. From begins with the default table,
 * enters the names, checks the reserved ones and only then clears matrix bits, because the ignored
 * pairs are looked up by name. It works on a local table, so settings that throw leave no
 * half-filled result behind.
 */
#include "engine/physics/LayerTable.h"

#include "engine/core/Error.h"

namespace gb::engine::physics {

LayerTable::LayerTable() {
    names_[0] = "Default";
    matrix_.fill(0xFFFFFFFFu);
}

LayerTable LayerTable::From(const LayerSettings& settings) {
    if (settings.layers.size() > kLayerCount)
        throw FormatError("There are " + std::to_string(settings.layers.size()) + " layers; at most 32 exist");
    LayerTable table;
    for (std::size_t i = 0; i < settings.layers.size(); ++i) {
        const std::string& name = settings.layers[i];
        // An empty entry keeps what the constructor set, so an empty first entry still leaves
        // layer 0 as "Default".
        if (name.empty()) continue;
        // "Default" is in the table before the loop starts, so entry 0 finds itself; the index
        // comparison keeps that from counting as a duplicate.
        if (table.NameToLayer(name) >= 0 && table.NameToLayer(name) != static_cast<int>(i))
            throw FormatError("Layer name '" + name + "' is used twice");
        table.names_[i] = name;
    }
    if (table.names_[0] != "Default") throw FormatError("Layer 0 must be 'Default'");
    if (!table.names_[2].empty() && table.names_[2] != "Ignore Raycast")
        throw FormatError("Layer 2 is 'Ignore Raycast'; it cannot be '" + table.names_[2] + "'");
    for (const auto& pair : settings.ignoredCollisions) {
        if (pair.size() != 2) throw FormatError("Each ignored collision names two layers");
        const int a = table.NameToLayer(pair[0]);
        const int b = table.NameToLayer(pair[1]);
        if (a < 0) throw FormatError("Ignored collision names the unknown layer '" + pair[0] + "'");
        if (b < 0) throw FormatError("Ignored collision names the unknown layer '" + pair[1] + "'");
        // Both rows are cleared to keep the matrix symmetric: for layers 3 and 5, row 3 loses bit
        // 5 and row 5 loses bit 3. A layer paired with itself clears one diagonal bit twice.
        table.matrix_[static_cast<std::size_t>(a)] &= ~(1u << b);
        table.matrix_[static_cast<std::size_t>(b)] &= ~(1u << a);
    }
    return table;
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unused layers store an empty name, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view LayerTable::LayerToName(int layer) const {
    // The view points into names_, so it is good only while this table lives and is not assigned
    // to.
    return layer >= 0 && layer < kLayerCount ? std::string_view(names_[static_cast<std::size_t>(layer)])
                                             : std::string_view();
}

std::uint32_t LayerTable::CollisionMask(int layer) const {
    return layer >= 0 && layer < kLayerCount ? matrix_[static_cast<std::size_t>(layer)] : 0;
}

bool LayerTable::Collide(int a, int b) const {
    // b is checked here because shifting by a negative amount or by 32 and more is undefined; a is
    // checked by CollisionMask, which gives 0 when it is out of range.
    return b >= 0 && b < kLayerCount && (CollisionMask(a) >> b & 1u) != 0;
}

}  // namespace gb::engine::physics
