#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "engine/core/Error.h"

namespace gb::cars {
class CharacterView;
}

namespace gb::spawning {

// A battle's cars as a short list held inline. Handing one out allocates nothing, which
// matters to those who ask for the living cars every physics step (the arena's bounds, homing
// bullets) or every tenth of a second per bot.
class CarList {
public:
    // More than any arena places.
    static constexpr std::size_t kCapacity = 16;

    using value_type = cars::CharacterView*;
    using const_iterator = value_type const*;
    using iterator = const_iterator;
    using size_type = std::size_t;

    // Throws InvalidOperationError, changing nothing, when the list is full.
    void push_back(cars::CharacterView* car) {
        if (size_ == kCapacity)
            throw InvalidOperationError("A battle holds at most " + std::to_string(kCapacity) + " cars");
        cars_[size_++] = car;
    }

    const_iterator begin() const { return cars_.data(); }
    const_iterator end() const { return cars_.data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    cars::CharacterView* operator[](std::size_t index) const { return cars_[index]; }

private:
    std::array<cars::CharacterView*, kCapacity> cars_{};
    std::size_t size_ = 0;
};

}  // namespace gb::spawning
