#pragma once
#include <functional>
#include <vector>

namespace gb::engine::di {
class Container;
}

namespace gb::configs {

// Objects the module creates itself while installing, injected once every module is installed
// (when the container starts), since their members may be bound by later modules.
class InjectionQueue {
public:
    void Add(std::function<void(engine::di::Container&)> inject) { pending_.push_back(std::move(inject)); }
    // Injects everything queued; an object that cannot be injected is logged and skipped.
    void Flush(engine::di::Container& container);

private:
    std::vector<std::function<void(engine::di::Container&)>> pending_;
};

}  // namespace gb::configs
