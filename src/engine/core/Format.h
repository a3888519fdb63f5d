#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/EnumNames.h"

namespace gb {

namespace detail {
// Booleans print as "True"/"False" and enumerations by member name, as every log
// line and message of the system writes them.
template <class T>
decltype(auto) FormatArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? std::string_view("True") : std::string_view("False");
    } else if constexpr (std::is_enum_v<T>) {
        return EnumToString(value);
    } else {
        return (value);
    }
}
}  // namespace detail

// True when Format can print a T: numbers, texts, booleans, enumerations, pointers to void.
template <class T>
inline constexpr bool IsFormattable = std::is_enum_v<T> || fmt::is_formattable<T>::value;

// Formats a text with positional "{0}" placeholders.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(detail::FormatArg(args)...));
}

}  // namespace gb
