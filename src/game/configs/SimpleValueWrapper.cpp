/*
 * Turns the written line-break marker of configuration texts into real line breaks.
 */
#include "game/configs/SimpleValueWrapper.h"

#include <string_view>

namespace gb::configs {

std::string SimpleValueWrapper::ExpandNewlines(const std::string& rawValue) {
    static constexpr std::string_view kMarker = "<NEWLINE>";
    std::string out;
    out.reserve(rawValue.size());
    std::size_t from = 0;
    for (std::size_t at = rawValue.find(kMarker); at != std::string::npos; at = rawValue.find(kMarker, from)) {
        // Copies the text before the marker, then puts CR LF in its place; the tail after the last
        // marker, or a text without one, is copied after the loop.
        out.append(rawValue, from, at - from);
        out += "\r\n";
        from = at + kMarker.size();
    }
    out.append(rawValue, from, std::string::npos);
    return out;
}

}  // namespace gb::configs
