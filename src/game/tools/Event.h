#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace gb::tools {

// A notification that any number of handlers subscribe to. Handlers run in
// subscription order; a handler may subscribe or unsubscribe (itself or others)
// while the event is being raised.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    // Names one subscription; 0 is never handed out.
    using Token = std::uint64_t;

    Token Subscribe(Handler handler) {
        Token token = nextToken_++;
        handlers_.emplace_back(token, std::move(handler));
        return token;
    }

    void Unsubscribe(Token token) {
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }

    // Calls the handlers subscribed when the call began that are still subscribed.
    void Invoke(Args... args) const {
        auto snapshot = handlers_;  // keeps every handler alive while it runs
        for (const auto& [token, handler] : snapshot) {
            if (IsSubscribed(token)) handler(args...);
        }
    }

    std::size_t handlerCount() const { return handlers_.size(); }

private:
    bool IsSubscribed(Token token) const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [token](const auto& entry) { return entry.first == token; });
    }

    std::vector<std::pair<Token, Handler>> handlers_;
    Token nextToken_ = 1;
};

}  // namespace gb::tools
