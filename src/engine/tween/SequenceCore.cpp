/*
 * Lays tweens and callbacks out on a timeline and plays them from its position. Building calls
 * first go through CheckOpen; tweens are then taken over by Adopt and put in by Place, which keeps
 * the items sorted and stretches the duration to fit. Once playing, TweenCore::Goto calls Apply,
 * which turns eased progress into a time and moves the children forward, or hands over to GoBackTo
 * when time runs backward. previousTime_ and previousLoop_ carry the last shown moment from one
 * call to the next.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace gb::engine::tween {

void SequenceCore::CheckOpen() const {
    if (started()) throw InvalidOperationError("A sequence cannot change once it has started playing");
}

// The checks come before the changes, so a rejected tween is left as it was. Marking it nested
// stops the manager from advancing it.
std::shared_ptr<TweenCore> SequenceCore::Adopt(std::shared_ptr<TweenCore> tween) const {
    if (!tween) throw ArgumentError("A sequence cannot hold an empty tween");
    if (tween.get() == this) throw ArgumentError("A sequence cannot hold itself");
    if (tween->nested()) throw ArgumentError("The tween already belongs to a sequence");
    if (tween->killed() || tween->started())
        throw ArgumentError("Only a tween that has not played yet can join a sequence");
    // An endless child would have an infinite span and push the sequence's end out to infinity.
    if (tween->loops < 0) tween->loops = 1;
    tween->MarkNested();
    return tween;
}

// Delay 0.5 with two 1-second loops gives 2.5. The span is measured on placing, so later changes
// to the child's delay or loops don't move the sequence's end.
double SequenceCore::Span(const Item& item) {
    if (!item.tween) return 0;
    return std::max(0.0, static_cast<double>(item.tween->delay)) + item.tween->FullDuration();
}

void SequenceCore::Place(double at, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
    at = std::max(0.0, at);
    Item item{at, std::move(tween), std::move(callback)};
    // upper_bound puts an item after those with the same start, so ties play in the order they
    // were placed.
    auto position = std::upper_bound(items_.begin(), items_.end(), at,
                                     [](double time, const Item& other) { return time < other.start; });
    double end = at + Span(item);
    items_.insert(position, std::move(item));
    duration = static_cast<float>(std::max(static_cast<double>(duration), end));
}

void SequenceCore::ShiftAll(double seconds) {
    for (auto& item : items_) item.start += seconds;
    // Moves along with the items so that a later Join still meets the same tween.
    lastStart_ += seconds;
    duration = static_cast<float>(duration + seconds);
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    CheckOpen();
    lastStart_ = duration;
    Place(duration, Adopt(std::move(tween)), nullptr);
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    CheckOpen();
    Place(lastStart_, Adopt(std::move(tween)), nullptr);
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    CheckOpen();
    lastStart_ = std::max(0.0, at);
    Place(at, Adopt(std::move(tween)), nullptr);
}

void SequenceCore::Prepend(std::shared_ptr<TweenCore> tween) {
    CheckOpen();
    // Adopted first: that settles an endless child's loops before its span is measured, and a
    // rejected tween shifts nothing.
    auto adopted = Adopt(std::move(tween));
    ShiftAll(Span(Item{0, adopted, nullptr}));
    lastStart_ = 0;
    Place(0, std::move(adopted), nullptr);
}

void SequenceCore::AppendInterval(double seconds) {
    CheckOpen();
    duration = static_cast<float>(duration + std::max(0.0, seconds));
}

void SequenceCore::PrependInterval(double seconds) {
    CheckOpen();
    ShiftAll(std::max(0.0, seconds));
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    CheckOpen();
    Place(duration, nullptr, std::move(callback));
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    CheckOpen();
    Place(at, nullptr, std::move(callback));
}

void SequenceCore::PrependCallback(std::function<void()> callback) {
    CheckOpen();
    Place(0, nullptr, std::move(callback));
}

void SequenceCore::Apply(float eased, int loop) {
    const double time = static_cast<double>(eased) * duration;
    // A restarted loop puts every child back first; a yoyo loop just turns around.
    if (loop != previousLoop_ && loopType != LoopType::Yoyo) {
        GoBackTo(0);
        // Below 0, so that callbacks at time 0 fire again in the new loop.
        previousTime_ = -1;
    }
    previousLoop_ = loop;

    if (time < previousTime_) {
        GoBackTo(time);
        previousTime_ = time;
        return;
    }
    const double from = previousTime_;
    previousTime_ = time;
    // Index-based: callbacks may not add items (the sequence has started), but may kill it.
    for (std::size_t i = 0; i < items_.size() && !killed(); ++i) {
        Item& item = items_[i];
        if (item.callback) {
            // A step from 1 to 2 fires a callback at 2 but not one at 1, so neighbouring steps
            // don't fire it twice.
            if (from < item.start && item.start <= time) item.callback();
            continue;
        }
        TweenCore& child = *item.tween;
        if (child.killed()) continue;
        if (!child.IsAlive()) {
            child.Drop();
            continue;
        }
        double local = time - item.start - std::max(0.0f, child.delay);
        // Goto would start the child and read its start values before its slot begins.
        if (local < 0 && !child.started()) continue;
        // A finished child is left alone; another Goto would apply its end value again over later
        // children.
        if (child.completed() && local >= child.FullDuration()) continue;
        child.Goto(local);
    }
}

void SequenceCore::GoBackTo(double time) {
    // Latest first, so that where children share a value the earliest one has the last word.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->tween || it->tween->killed() || !it->tween->started()) continue;
        if (!it->tween->IsAlive()) {
            it->tween->Drop();
            continue;
        }
        double local = time - it->start - std::max(0.0f, it->tween->delay);
        if (local < it->tween->position()) it->tween->Goto(std::max(0.0, local));
    }
}

void SequenceCore::OnRewound() {
    previousTime_ = -1;
    previousLoop_ = 0;
}

void SequenceCore::OnKilled() {
    for (auto& item : items_)
        if (item.tween) item.tween->Kill(false);
}

}  // namespace gb::engine::tween
