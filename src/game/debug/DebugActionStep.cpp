/*
 * Splits one action text into a name and an optional time.
 */
#include "game/debug/DebugActionStep.h"

#include <charconv>
#include <cmath>

#include "engine/core/Error.h"

namespace gb::debug {

DebugActionStep DebugActionStep::Parse(std::string_view text) {
    DebugActionStep step;
    // The last '@' separates the time, so "a@b@3" is the name "a@b" at 3 seconds; with none,
    // substr takes the whole text.
    auto at = text.rfind('@');
    step.name = std::string(text.substr(0, at));
    if (step.name.empty()) throw ArgumentError("A debug action needs a name: \"" + std::string(text) + "\"");
    if (at == std::string_view::npos) return step;
    std::string_view seconds = text.substr(at + 1);
    float value = 0;
    auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    // The end check rejects "3s"; from_chars accepts "inf" and "nan", hence isfinite.
    if (error != std::errc() || end != seconds.data() + seconds.size() || !std::isfinite(value) || value < 0)
        throw ArgumentError("The time of debug action \"" + step.name + "\" must be a number of seconds, not \"" +
                            std::string(seconds) + "\"");
    step.atSeconds = value;
    return step;
}

}  // namespace gb::debug
