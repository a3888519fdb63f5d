#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "engine/core/Error.h"

namespace gb::tools {

// A short list held inline, for lists asked for every physics step: handing one out
// allocates nothing.
template <class T, std::size_t Capacity>
class InlineList {
public:
    static constexpr std::size_t kCapacity = Capacity;

    using value_type = T;
    using const_iterator = const T*;
    using iterator = const_iterator;
    using size_type = std::size_t;

    // Throws InvalidOperationError, changing nothing, when the list is full.
    void push_back(T item) {
        if (size_ == Capacity)
            throw InvalidOperationError("An inline list holds at most " + std::to_string(Capacity) + " items");
        items_[size_++] = item;
    }

    const_iterator begin() const { return items_.data(); }
    const_iterator end() const { return items_.data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t index) const { return items_[index]; }

private:
    std::array<T, Capacity> items_{};
    std::size_t size_ = 0;
};

}  // namespace gb::tools
