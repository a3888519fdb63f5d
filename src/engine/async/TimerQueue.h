#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace gb::engine::async {

// Callbacks due at a point of time that the queue does not measure itself: whoever owns the
// clock polls it with the current time, so virtual (headless) time drives it as well as wall time.
// Thread-safe; callbacks run on the polling thread, outside the queue's lock.
class TimerQueue {
public:
    // Ids start at 1, so 0 can stand for "no timer".
    using Id = std::uint64_t;

    // Throws ArgumentError when dueTime is not a number.
    Id Schedule(double dueTime, std::function<void()> fn);
    // False when the timer already ran, was cancelled or never existed.
    bool Cancel(Id id);
    // Runs every callback due at or before now in due order, ties in schedule order, including
    // callbacks scheduled meanwhile that are due by now. An error escaping a callback is logged and
    // the others still run. Returns how many ran.
    std::size_t Poll(double now);

    std::optional<double> NextDue() const;
    std::size_t Pending() const;

private:
    using Key = std::pair<double, Id>;  // ids grow, so equal due times keep schedule order

    std::optional<std::function<void()>> TakeDue(double now);

    mutable std::mutex mutex_;
    std::map<Key, std::function<void()>> timers_;
    std::unordered_map<Id, double> dueTimes_;
    Id nextId_ = 1;
};

}  // namespace gb::engine::async
