/*
 * Translates each kind of co_await in a routine into a RoutineWait record stored in its promise.
 * Every overload returns suspend_always, so the routine gives up control even when its wait is
 * already over. Deadlines are absolute, taken from the clock of the owner's world at the moment of
 * waiting.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gb::engine::scene {

using Promise = Routine::promise_type;

// Logging without rethrowing ends the routine at its final suspend point and keeps the exception
// from whoever resumed it.
void Promise::unhandled_exception() { core::Log::Exception(std::current_exception()); }

// A routine only runs once started, so it always has an owner when it waits.
const core::Clock& Promise::clock() const {
    return owner->gameObject().world().clock();
}

std::suspend_always Promise::await_transform(NextFrame) {
    wait = {RoutineWait::Kind::Frame, clock().frameCount(), 0, {}, {}};
    return {};
}

std::suspend_always Promise::await_transform(Seconds s) {
    wait = {RoutineWait::Kind::GameTime, 0, clock().time() + static_cast<double>(s.seconds), {}, {}};
    return {};
}

std::suspend_always Promise::await_transform(RealSeconds s) {
    wait = {RoutineWait::Kind::RealTime, 0, clock().realtimeSinceStartup() + static_cast<double>(s.seconds), {}, {}};
    return {};
}

std::suspend_always Promise::await_transform(Until u) {
    wait = {RoutineWait::Kind::Condition, 0, 0, std::move(u.condition), {}};
    return {};
}

std::suspend_always Promise::await_transform(While w) {
    // Stored inverted, so Until and While share one rule: the wait ends when the condition returns
    // true.
    wait = {RoutineWait::Kind::Condition, 0, 0, [c = std::move(w.condition)] { return !c(); }, {}};
    return {};
}

std::suspend_always Promise::await_transform(Routine&& child) {
    // Taken before the child is moved away; sharing the flag keeps it valid after the child's
    // frame is destroyed.
    auto finished = child.FinishedFlag();
    if (owner && finished) {
        // Set before StartRoutine, which takes the handle and already runs the child to its first
        // wait.
        child.handle_.promise().waiter = id;
        owner->StartRoutine(std::move(child));
    }
    // A flag rather than a condition: waiting on a nested routine makes no callable.
    wait = {RoutineWait::Kind::Nested, 0, 0, {}, std::move(finished)};
    return {};
}

}  // namespace gb::engine::scene
