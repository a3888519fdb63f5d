#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace gb::engine::core {

// Calls `visit` with each of `items` as they were when the call began, even if visiting
// changes the list (listeners that add or remove listeners, hooks that add components). The
// copy lives on the stack for up to InlineCount items, so that walks made every frame, or
// whenever a pooled object is shown or hidden, allocate nothing; longer lists are copied to
// the heap.
template <std::size_t InlineCount, class T, class Visit>
void ForEachOfSnapshot(const std::vector<T>& items, Visit&& visit) {
    if (items.size() > InlineCount) {
        const std::vector<T> copy = items;
        for (const T& item : copy) visit(item);
        return;
    }
    std::array<T, InlineCount> copy;
    const std::size_t count = items.size();
    std::copy(items.begin(), items.end(), copy.begin());
    for (std::size_t i = 0; i < count; ++i) visit(copy[i]);
}

}  // namespace gb::engine::core
