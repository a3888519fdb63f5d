#pragma once
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/serial/Reflect.h"

namespace gb::engine::serial {

namespace detail {

// Whether a value holds reflected objects, which are cloned field by field.
template <class T>
struct ClonesByFields : std::bool_constant<Reflected<T>> {};
template <class T, class A>
struct ClonesByFields<std::vector<T, A>> : ClonesByFields<T> {};
template <class K, class T, class C, class A>
struct ClonesByFields<std::map<K, T, C, A>> : ClonesByFields<T> {};
template <class T>
struct ClonesByFields<std::optional<T>> : ClonesByFields<T> {};

template <class T>
T CloneValue(const T& value);
template <class T, class A>
std::vector<T, A> CloneValue(const std::vector<T, A>& values);
template <class K, class T, class C, class A>
std::map<K, T, C, A> CloneValue(const std::map<K, T, C, A>& values);
template <class T>
std::optional<T> CloneValue(const std::optional<T>& value);

template <class T>
struct CloneFieldVisitor {
    const T& from;
    T& to;

    template <class C, class M>
    void operator()(std::string_view, M C::*member) {
        to.*member = CloneValue(from.*member);
    }
};

template <class T>
T CloneValue(const T& value) {
    if constexpr (Reflected<T>) {
        T copy{};
        CloneFieldVisitor<T> visitor{value, copy};
        T::Reflect(visitor);
        return copy;
    } else {
        return value;
    }
}

template <class T, class A>
std::vector<T, A> CloneValue(const std::vector<T, A>& values) {
    if constexpr (!ClonesByFields<T>::value) {
        return values;
    } else {
        std::vector<T, A> copy;
        copy.reserve(values.size());
        for (const T& value : values) copy.push_back(CloneValue(value));
        return copy;
    }
}

template <class K, class T, class C, class A>
std::map<K, T, C, A> CloneValue(const std::map<K, T, C, A>& values) {
    if constexpr (!ClonesByFields<T>::value) {
        return values;
    } else {
        std::map<K, T, C, A> copy;
        for (const auto& [key, value] : values) copy.emplace(key, CloneValue(value));
        return copy;
    }
}

template <class T>
std::optional<T> CloneValue(const std::optional<T>& value) {
    if (!value) return std::nullopt;
    return CloneValue(*value);
}

}  // namespace detail

// A new object holding the described data of `value`. A reflected object starts default-constructed and
// gets each described field (reflected fields, also inside vectors, maps and optionals, cloned the same
// way); its undescribed members - runtime state such as caches, handles or back-pointers - stay as a new
// object has them, so a clone never shares them with the original. This also clones reflected types that
// cannot be copied. Other types are copied.
template <class T>
T Clone(const T& value) {
    return detail::CloneValue(value);
}

}  // namespace gb::engine::serial
