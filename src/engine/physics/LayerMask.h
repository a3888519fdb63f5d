#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "engine/serial/JsonCodec.h"

namespace gb::engine::physics {

// A set of layers, as a field that templates author by layer names:
//   "mask": ["Car", "Minion"]   (or a number, the raw bits)
struct LayerMask {
    std::uint32_t value = 0;

    operator std::uint32_t() const { return value; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u) != 0; }
};

}  // namespace gb::engine::physics

namespace gb::engine::serial {

// Reads a number or a list of layer names (an unknown name is an error); writes the names.
template <>
struct JsonCodec<physics::LayerMask> {
    static void Read(const nlohmann::json& json, physics::LayerMask& out, ReadContext& ctx);
    static nlohmann::json Write(const physics::LayerMask& value);
};

}  // namespace gb::engine::serial
