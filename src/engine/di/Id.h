/*
 * Stores a binding's id as text, so a string and an enum value with the same text are equal.
 */
#pragma once
#include <string>
#include <type_traits>

#include "engine/core/EnumNames.h"

namespace gb::engine::di {

// Tells apart several bindings of one contract (`WithId(FetcherOrigin::Remote)`).
class Id {
public:
    // An empty id means none was given.
    Id() = default;
    // The text must not be null, as std::string can't be built from it.
    Id(const char* text) : value_(text) {}
    Id(std::string text) : value_(std::move(text)) {}
    template <class E>
        requires std::is_enum_v<E>
    Id(E value) : value_(EnumToString(value)) {}

    const std::string& str() const { return value_; }
    bool empty() const { return value_.empty(); }
    bool operator==(const Id&) const = default;

private:
    std::string value_;
};

}  // namespace gb::engine::di
