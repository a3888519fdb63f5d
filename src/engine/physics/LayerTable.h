#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/physics/LayerSettings.h"

namespace gb::engine::physics {

// Checked layer names and the collision matrix they span: bit j of row i is set when
// layer i collides with layer j (always symmetric).
class LayerTable {
public:
    static constexpr int kLayerCount = 32;

    // Every layer unnamed except 0, "Default"; everything collides.
    LayerTable();
    // Throws FormatError for more than 32 layers, a name used twice, layer 0 or 2 named other
    // than "Default" and "Ignore Raycast", or a pair that is not two known layer names.
    static LayerTable From(const LayerSettings& settings);

    // The index of the layer with this name, or -1.
    int NameToLayer(std::string_view name) const;
    // The name of the layer; empty for an unused or out-of-range layer.
    std::string_view LayerToName(int layer) const;
    // The layers `layer` collides with, as a mask; none for an out-of-range layer.
    std::uint32_t CollisionMask(int layer) const;
    bool Collide(int a, int b) const;

private:
    std::array<std::string, kLayerCount> names_;
    std::array<std::uint32_t, kLayerCount> matrix_;
};

}  // namespace gb::engine::physics
