/*
 * Turns enum values into their member names and back. GB_ENUM_NAMES expands a member list into a
 * function, GbEnumTable, that returns a static array of value and name pairs; the two templates
 * call it with a value of the enum, so that its type alone picks the table. An enum without a
 * table still compiles with both: it prints as a number and parses to nothing. The macros below
 * build the array entries by counting the members and choosing the helper for that count.
 */
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace gb {

// An enumeration gets its name table from GB_ENUM_NAMES, written in the enum's own
// namespace; the table is found by argument-dependent lookup.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { GbEnumTable(e); };

// The member name of `value`, or its number when no member has that value.
template <class E>
std::string EnumToString(E value) {
    // Checked at compile time, so the loop is left out for an enum without a table, where the call
    // to GbEnumTable would not compile.
    if constexpr (NamedEnum<E>) {
        // Entries are tried in the order they were listed, so of two members that share a value
        // the first listed gives the name.
        for (const auto& [v, name] : GbEnumTable(value)) {
            if (v == value) return std::string(name);
        }
    }
    // BuildKind::Release gives "Release", while a BuildKind cast from 7 matches no entry and gives
    // "7".
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Member by name, compared without regard to case.
template <class E>
std::optional<E> EnumFromString(std::string_view text) {
    if constexpr (NamedEnum<E>) {
        // Folds ASCII letters only and ignores the locale, which is enough for plain ASCII member
        // names.
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        // E{} serves only to select the table; its value is not used, so the enum needs no member
        // with the value zero.
        for (const auto& [v, name] : GbEnumTable(E{})) {
            // Only whole names match: "release" finds Release, "rel" does not. The equal length
            // also keeps text[i] in range below.
            if (name.size() != text.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < name.size() && same; ++i) same = lower(name[i]) == lower(text[i]);
            if (same) return v;
        }
    }
    // Numbers are not parsed, so the "7" that EnumToString gives for an unnamed value does not
    // come back as that value.
    return std::nullopt;
}

}  // namespace gb

// GB_ENUM_NAMES(Priority, Highest, High, Simple, Low) — members in any order.
#define GB_ENUM_DETAIL_EXPAND(x) x
// #m makes the text of the name, and the trailing comma separates the entries of the array.
// Arguments are macro-expanded on their way here, so a member must not share its name with a
// macro.
#define GB_ENUM_DETAIL_ENTRY(E, m) std::pair<E, std::string_view>{E::m, #m},
// Ends the chain. A macro cannot expand itself again, so there is one numbered helper per member
// count, each emitting one entry and leaving the rest to the next lower one.
#define GB_ENUM_DETAIL_FE_1(E, a) GB_ENUM_DETAIL_ENTRY(E, a)
// For BuildKind this emits the entry for Debug, then FE_1 emits the one for Release. EXPAND scans
// the result once more, for preprocessors that pass __VA_ARGS__ on as a single argument instead of
// splitting it at the commas.
#define GB_ENUM_DETAIL_FE_2(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_1(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_3(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_2(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_4(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_3(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_5(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_4(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_6(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_5(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_7(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_6(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_8(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_7(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_9(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_8(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_10(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_9(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_11(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_10(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_12(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_11(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_13(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_12(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_14(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_13(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_15(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_14(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_16(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_15(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_17(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_16(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_18(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_17(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_19(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_18(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_20(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_19(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_21(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_20(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_22(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_21(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_23(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_22(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_24(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_23(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_25(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_24(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_26(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_25(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_27(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_26(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_28(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_27(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_29(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_28(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_30(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_29(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_31(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_30(E, __VA_ARGS__))
#define GB_ENUM_DETAIL_FE_32(E, a, ...) GB_ENUM_DETAIL_ENTRY(E, a) GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_FE_31(E, __VA_ARGS__))
// Returns its 33rd argument. The members come first and push the helper names to the right, so the
// count of members decides which helper lands in NAME.
#define GB_ENUM_DETAIL_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, NAME, ...) NAME
// The helpers must stand in falling order. With the three members of PlatformKind, NAME is the
// 30th helper in the list, FE_3. The limit is 32 members: a 33rd would itself land in NAME, so a
// longer enum needs more FE helpers, more parameters in PICK and more names here.
#define GB_ENUM_DETAIL_FOR_EACH(E, ...)                                                                                     \
    GB_ENUM_DETAIL_EXPAND(GB_ENUM_DETAIL_PICK(__VA_ARGS__, GB_ENUM_DETAIL_FE_32, GB_ENUM_DETAIL_FE_31, GB_ENUM_DETAIL_FE_30, \
        GB_ENUM_DETAIL_FE_29, GB_ENUM_DETAIL_FE_28, GB_ENUM_DETAIL_FE_27, GB_ENUM_DETAIL_FE_26, GB_ENUM_DETAIL_FE_25,         \
        GB_ENUM_DETAIL_FE_24, GB_ENUM_DETAIL_FE_23, GB_ENUM_DETAIL_FE_22, GB_ENUM_DETAIL_FE_21, GB_ENUM_DETAIL_FE_20,         \
        GB_ENUM_DETAIL_FE_19, GB_ENUM_DETAIL_FE_18, GB_ENUM_DETAIL_FE_17, GB_ENUM_DETAIL_FE_16, GB_ENUM_DETAIL_FE_15,         \
        GB_ENUM_DETAIL_FE_14, GB_ENUM_DETAIL_FE_13, GB_ENUM_DETAIL_FE_12, GB_ENUM_DETAIL_FE_11, GB_ENUM_DETAIL_FE_10,         \
        GB_ENUM_DETAIL_FE_9, GB_ENUM_DETAIL_FE_8, GB_ENUM_DETAIL_FE_7, GB_ENUM_DETAIL_FE_6, GB_ENUM_DETAIL_FE_5,              \
        GB_ENUM_DETAIL_FE_4, GB_ENUM_DETAIL_FE_3, GB_ENUM_DETAIL_FE_2, GB_ENUM_DETAIL_FE_1)(E, __VA_ARGS__))

// Declares the name table of enumeration E; write it in E's namespace, after E.
#define GB_ENUM_NAMES(E, ...)                                                                  \
    [[maybe_unused]] inline const auto& GbEnumTable(E) {                             \
        static const std::pair<E, std::string_view> table[] = {GB_ENUM_DETAIL_FOR_EACH(E, __VA_ARGS__)}; \
        return table;                                                                          \
    }
