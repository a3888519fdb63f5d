#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "game/tools/DistinctByView.h"
#include "game/tools/EnumerableExtensions.h"

// Sequence and vector helpers used across the game code.
namespace gb::tools::Extensions {

template <class T>
std::vector<T> Shuffle(const std::vector<T>& list) {
    return EnumerableExtensions::Shuffle(list);
}

// Lazily, the elements whose key has not occurred earlier in the same enumeration.
template <std::ranges::viewable_range R, class F>
auto DistinctBy(R&& source, F keySelector) {
    using View = std::views::all_t<R>;
    using Key = std::remove_cvref_t<std::invoke_result_t<F&, std::ranges::range_reference_t<View>>>;
    return DistinctByView<View, Key>(std::views::all(std::forward<R>(source)), std::move(keySelector));
}

namespace detail {
// The first element whose projection beats every earlier one, starting from `start`.
template <class R, class P, class Better>
std::optional<std::ranges::range_value_t<R>> BestBy(R&& source, P& projection, float start, Better better) {
    std::optional<std::ranges::range_value_t<R>> best;
    float bestValue = start;
    bool any = false;
    for (auto&& item : source) {
        any = true;
        float value = std::invoke(projection, item);
        if (better(value, bestValue)) {
            bestValue = value;
            best = item;
        }
    }
    if (!any) throw InvalidOperationError("Empty list");
    return best;
}
}  // namespace detail

// The element with the smallest projection, the earliest on ties. Empty (nullopt)
// when no projection is below the largest float (+infinity, NaN).
template <std::ranges::input_range R, class P>
std::optional<std::ranges::range_value_t<R>> MinBy(R&& source, P projection) {
    return detail::BestBy(std::forward<R>(source), projection, 3.4028235e38f, std::less<float>());
}

// The element with the largest projection, the earliest on ties. Empty (nullopt)
// when no projection is above the lowest float (-infinity, NaN).
template <std::ranges::input_range R, class P>
std::optional<std::ranges::range_value_t<R>> MaxBy(R&& source, P projection) {
    return detail::BestBy(std::forward<R>(source), projection, -3.4028235e38f, std::greater<float>());
}

// The ground-plane part of a world vector: (x, z).
inline glm::vec2 ToXZVector2(const glm::vec3& v) { return {v.x, v.z}; }

// A ground-plane vector back in the world at height 0: (x, 0, y).
inline glm::vec3 ToXZVector3(const glm::vec2& v) { return {v.x, 0.f, v.y}; }

// Removes the part of `direction` along `normal`; a normal that is not of unit length
// scales the removed part by its squared length.
inline glm::vec3 ProjectOnContactPlane(const glm::vec3& direction, const glm::vec3& normal) {
    return direction - normal * glm::dot(direction, normal);
}

}  // namespace gb::tools::Extensions
