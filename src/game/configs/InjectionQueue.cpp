/*
 * Runs the queued injections once, in the order they were added.
 */
#include "game/configs/InjectionQueue.h"

#include "engine/core/Log.h"

namespace gb::configs {

void InjectionQueue::Flush(engine::di::Container& container) {
    // Detached first, so an Add made during an injection cannot invalidate the loop and waits for
    // the next Flush.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& inject : pending) {
        try {
            inject(container);
        } catch (const std::exception& e) {
            engine::core::Log::Exception(e);
        }
    }
}

}  // namespace gb::configs
