#pragma once
#include <cstddef>
#include <vector>

namespace gb::debug {

// The lengths of the last frames, for the debug panel's frame-time page.
class FrameTimes {
public:
    explicit FrameTimes(std::size_t capacity = 240) : capacity_(capacity) { values_.reserve(capacity); }

    void Add(float milliseconds);
    // Oldest first.
    std::vector<float> Values() const;
    std::size_t count() const { return values_.size(); }
    float Average() const;
    float Worst() const;
    // Frames per second at the average frame time; 0 before the first frame.
    float FramesPerSecond() const;

private:
    std::size_t capacity_;
    std::vector<float> values_;
    std::size_t next_ = 0;  // where the next value goes once the ring is full
};

}  // namespace gb::debug
