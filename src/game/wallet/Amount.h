#pragma once
#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace gb::wallet {

// A quantity of some currency: one 64-bit float, with the short display form players see
// ("999", "1.50k", "1.23M", ...).
class Amount {
public:
    static constexpr std::array<std::string_view, 16> Postfixes = {"",  "k",  "M",  "B",  "T",  "P",  "E",  "Z",
                                                                   "Y", "Aa", "Bb", "Cc", "Dd", "Ee", "Ff", "Gg"};

    constexpr Amount() = default;
    constexpr Amount(std::int32_t v) : value(v) {}
    constexpr Amount(double v) : value(v) {}
    constexpr explicit operator double() const { return value; }

    friend constexpr Amount operator+(Amount a, Amount b) { return Amount(a.value + b.value); }
    friend constexpr Amount operator-(Amount a, Amount b) { return Amount(a.value - b.value); }
    friend constexpr Amount operator-(Amount a) { return Amount(-a.value); }
    friend constexpr bool operator==(Amount a, Amount b) { return a.value == b.value; }
    friend constexpr std::partial_ordering operator<=>(Amount a, Amount b) { return a.value <=> b.value; }

    // Below 1000 the whole number (truncated); above, two decimals and the postfix of its power of
    // a thousand, rounded halves to even; "Infinity" beyond the last postfix.
    std::string ToString() const;

    double value = 0;
};

}  // namespace gb::wallet
