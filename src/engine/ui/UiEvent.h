#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace gb::engine::ui {

// A multicast event of a UI control (a button's click, a toggle's change). Listeners may add or
// remove listeners, themselves included, while the event is being invoked: the invocation works
// on the list as it was when it started, and skips listeners removed meanwhile.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        int id = nextId_++;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& [id, listener] : snapshot) {
            bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                              [id = id](const auto& entry) { return entry.first == id; });
            if (stillListening) listener(args...);
        }
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace gb::engine::ui
