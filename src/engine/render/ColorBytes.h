#pragma once
#include <algorithm>
#include <cstdint>

namespace gb::engine::render {

// A colour channel in [0, 1] as the byte a texture or vertex stores, rounded to nearest.
inline std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace gb::engine::render
