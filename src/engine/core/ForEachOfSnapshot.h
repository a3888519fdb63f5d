#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace gb::engine::core {

// Calls `visit` with each of `items` as they were when the call began, even if visiting
// changes the list (listeners that add or remove listeners, hooks that add components). The
// copy lives on the stack for up to InlineCount items, so that walks made every frame, or
// whenever a pooled object is shown or hidden, allocate nothing; longer lists are copied to
// the heap. The copy holds `snapshot(item)` of each item: a weak handle where visiting one item
// may destroy another.
template <std::size_t InlineCount, class T, class Snapshot, class Visit>
void ForEachOfSnapshotAs(const std::vector<T>& items, Snapshot&& snapshot, Visit&& visit) {
    using Held = std::decay_t<std::invoke_result_t<Snapshot&, const T&>>;
    if (items.size() > InlineCount) {
        std::vector<Held> copy;
        copy.reserve(items.size());
        for (const T& item : items) copy.push_back(snapshot(item));
        for (const Held& item : copy) visit(item);
        return;
    }
    std::array<Held, InlineCount> copy;
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count; ++i) copy[i] = snapshot(items[i]);
    for (std::size_t i = 0; i < count; ++i) visit(copy[i]);
}

template <std::size_t InlineCount, class T, class Visit>
void ForEachOfSnapshot(const std::vector<T>& items, Visit&& visit) {
    ForEachOfSnapshotAs<InlineCount>(items, [](const T& item) -> const T& { return item; }, std::forward<Visit>(visit));
}

}  // namespace gb::engine::core
