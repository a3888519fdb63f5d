#pragma once
#include <optional>
#include <string_view>

#include "engine/tween/Ease.h"

namespace gb::engine::tween {

// The curves themselves: progress t in 0..1 to eased progress. Every curve maps 0 to 0 and 1 to 1;
// Back and Elastic leave 0..1 in between, as overshooting curves do.
class Eases {
public:
    static float Evaluate(Ease ease, float t);
    // A curve by name without regard to case ("OutBack"), or nullopt.
    static std::optional<Ease> FromName(std::string_view name) { return EnumFromString<Ease>(name); }
};

}  // namespace gb::engine::tween
