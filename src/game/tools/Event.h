#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/FrameAllocator.h"

namespace gb::tools {

// A notification that any number of handlers subscribe to. Handlers run in
// subscription order; a handler may subscribe or unsubscribe (itself or others)
// while the event is being raised.
//
// Raising copies nothing, since it happens on every hit and whenever a pooled object goes
// back: handlers unsubscribed during a raise are only emptied, and the list is compacted
// once the outermost raise is over. Subscribing is as cheap: a handler is kept in a block of
// the frame allocator, so subscribing on every shot reuses the block of the last one.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    // Names one subscription; 0 is never handed out.
    using Token = std::uint64_t;

    Token Subscribe(Handler handler) {
        Token token = nextToken_++;
        handlers_.push_back(
            {token, std::allocate_shared<Handler>(engine::async::FrameAllocatorOf<Handler>(), std::move(handler))});
        return token;
    }

    void Unsubscribe(Token token) {
        for (auto& entry : handlers_)
            if (entry.token == token) entry.handler.reset();
        Compact();
    }

    // Calls the handlers subscribed when the call began that are still subscribed.
    void Invoke(Args... args) const {
        ++raising_;
        try {
            // Handlers subscribed from now on are left for the next raise.
            const std::size_t count = handlers_.size();
            for (std::size_t i = 0; i < count; ++i) {
                // Held while it runs: it may unsubscribe itself.
                std::shared_ptr<Handler> handler = handlers_[i].handler;
                if (handler) (*handler)(args...);
            }
        } catch (...) {
            --raising_;
            Compact();
            throw;
        }
        --raising_;
        Compact();
    }

    std::size_t handlerCount() const {
        return static_cast<std::size_t>(
            std::count_if(handlers_.begin(), handlers_.end(), [](const Entry& entry) { return entry.handler; }));
    }

private:
    struct Entry {
        Token token;
        std::shared_ptr<Handler> handler;  // empty once unsubscribed during a raise
    };

    void Compact() const {
        if (raising_ == 0) std::erase_if(handlers_, [](const Entry& entry) { return !entry.handler; });
    }

    // Mutable: raising is const for those who raise, but ends by dropping emptied entries.
    mutable std::vector<Entry> handlers_;
    mutable int raising_ = 0;
    Token nextToken_ = 1;
};

}  // namespace gb::tools
