/*
 * Each pending timer sits in two maps: one ordered by due time and id, the other from id to due
 * time, which lets Cancel rebuild the ordered key from an id alone. Both change together under the
 * mutex.
 */
#include "engine/async/TimerQueue.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace gb::engine::async {

TimerQueue::Id TimerQueue::Schedule(double dueTime, std::function<void()> fn) {
    // A NaN key would break the ordering of the whole queue.
    if (std::isnan(dueTime)) throw ArgumentError("The due time of a timer must be a number.");
    std::lock_guard lock(mutex_);
    Id id = nextId_++;
    timers_.emplace(Key{dueTime, id}, std::move(fn));
    dueTimes_.emplace(id, dueTime);
    return id;
}

bool TimerQueue::Cancel(Id id) {
    std::lock_guard lock(mutex_);
    auto due = dueTimes_.find(id);
    if (due == dueTimes_.end()) return false;
    timers_.erase(Key{due->second, id});
    dueTimes_.erase(due);
    return true;
}

std::optional<std::function<void()>> TimerQueue::TakeDue(double now) {
    std::lock_guard lock(mutex_);
    auto first = timers_.begin();
    // A due time equal to now counts as due. With keys (2.0, 1), (1.5, 2) and (2.0, 3), polling at
    // 2.0 takes ids 2, 1 and 3.
    if (first == timers_.end() || first->first.first > now) return std::nullopt;
    std::function<void()> fn = std::move(first->second);
    // The id is read from the map node, so this must come before the node is erased. From here on
    // Cancel returns false for this timer, even while its callback runs.
    dueTimes_.erase(first->first.second);
    timers_.erase(first);
    return fn;
}

// A repeating callback must reschedule itself later than now, or this loop keeps running it.
std::size_t TimerQueue::Poll(double now) {
    std::size_t ran = 0;
    // One timer at a time, so that callbacks may schedule and cancel while the queue is polled.
    while (std::optional<std::function<void()>> fn = TakeDue(now)) {
        ++ran;
        try {
            (*fn)();
        } catch (...) {
            core::Log::Exception(std::current_exception());
        }
    }
    return ran;
}

std::optional<double> TimerQueue::NextDue() const {
    std::lock_guard lock(mutex_);
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first.first;
}

std::size_t TimerQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return timers_.size();
}

}  // namespace gb::engine::async
