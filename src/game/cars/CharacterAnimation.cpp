#include "game/cars/CharacterAnimation.h"

#include <algorithm>

namespace gb::cars {

float CharacterAnimation::MarkerTime(std::string_view marker, float fallback) const {
    const float end = std::max(length, 0.0f);
    for (const auto& each : markers)
        if (each.name == marker) return std::clamp(each.time, 0.0f, end);
    return std::clamp(fallback, 0.0f, end);
}

}  // namespace gb::cars
