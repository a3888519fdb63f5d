#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace gb::debug {

// One scripted use of a debug-panel action: "NAME" or "NAME@SECONDS", SECONDS being
// game time after the game scene was announced. Without a time, a step runs two
// seconds after the previous one.
struct DebugActionStep {
    static constexpr float kDefaultGap = 2.f;

    std::string name;
    std::optional<float> atSeconds;

    // Throws ArgumentError for an empty name or a time that is not a finite, non-negative number.
    static DebugActionStep Parse(std::string_view text);
};

}  // namespace gb::debug
