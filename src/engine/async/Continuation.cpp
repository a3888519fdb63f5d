#include "engine/async/Continuation.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace gb::engine::async::detail {

Continuation::Continuation(Continuation&& other) noexcept
    : coroutine_(std::exchange(other.coroutine_, {})), callback_(std::move(other.callback_)) {}

Continuation::~Continuation() {
    if (coroutine_) coroutine_.destroy();
}

void Continuation::Run() noexcept {
    try {
        if (coroutine_) {
            std::exchange(coroutine_, {}).resume();
        } else if (callback_) {
            // Moved out so that what the callback captured is released as soon as it has run.
            std::exchange(callback_, nullptr)();
        }
    } catch (...) {
        core::Log::Exception(std::current_exception());
    }
}

}  // namespace gb::engine::async::detail
