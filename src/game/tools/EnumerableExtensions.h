#pragma once
#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Random.h"

// Random picks over sequences, drawn from the engine's global generator so that a
// seeded run repeats them.
namespace gb::tools::EnumerableExtensions {

// Indexes the sequence directly: lists, arrays, spans.
template <std::ranges::random_access_range R>
    requires std::ranges::sized_range<R>
std::ranges::range_value_t<R> RandomElement(R&& list) {
    auto count = static_cast<std::int32_t>(std::ranges::size(list));
    if (count == 0) throw InvalidOperationError("The source sequence is empty.");
    return std::ranges::begin(list)[engine::core::Random::Range(0, count)];
}

// Any other sequence is read into a list first.
template <std::ranges::input_range R>
std::ranges::range_value_t<R> RandomElement(R&& source) {
    std::vector<std::ranges::range_value_t<R>> items;
    for (auto&& item : source) items.push_back(std::forward<decltype(item)>(item));
    return RandomElement(items);
}

// A shuffled copy (Fisher-Yates); the source is left as it was.
template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> Shuffle(R&& source) {
    std::vector<std::ranges::range_value_t<R>> items;
    for (auto&& item : source) items.push_back(std::forward<decltype(item)>(item));
    auto count = static_cast<std::int32_t>(items.size());
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t j = engine::core::Random::Range(i, count);
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
    }
    return items;
}

}  // namespace gb::tools::EnumerableExtensions
