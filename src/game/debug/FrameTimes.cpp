/*
 * Keeps recent frame times in a ring and derives figures from them.
 */
#include "game/debug/FrameTimes.h"

#include <algorithm>
#include <numeric>

namespace gb::debug {

void FrameTimes::Add(float milliseconds) {
    // Without this, a zero capacity would reach the modulo below.
    if (capacity_ == 0) return;
    if (values_.size() < capacity_) {
        values_.push_back(milliseconds);
        return;
    }
    values_[next_] = milliseconds;
    next_ = (next_ + 1) % capacity_;
}

std::vector<float> FrameTimes::Values() const {
    // next_ is the oldest entry once the ring is full: capacity 3 fed 1, 2, 3, 4 holds 4, 2, 3
    // with next_ 1, giving 2, 3, 4.
    std::vector<float> ordered(values_.begin() + static_cast<std::ptrdiff_t>(next_), values_.end());
    ordered.insert(ordered.end(), values_.begin(), values_.begin() + static_cast<std::ptrdiff_t>(next_));
    return ordered;
}

float FrameTimes::Average() const {
    if (values_.empty()) return 0;
    return std::accumulate(values_.begin(), values_.end(), 0.f) / static_cast<float>(values_.size());
}

float FrameTimes::Worst() const {
    return values_.empty() ? 0 : *std::max_element(values_.begin(), values_.end());
}

float FrameTimes::FramesPerSecond() const {
    float average = Average();
    return average > 0 ? 1000.f / average : 0;
}

}  // namespace gb::debug
