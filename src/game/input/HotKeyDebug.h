#pragma once
#include <memory>
#include <vector>

#include "engine/di/Interfaces.h"
#include "game/input/IHotKeyDebug.h"

namespace gb::engine::di {
class Container;
}

namespace gb::input {

// Keeps the registered hot keys. Nothing polls them each frame, so they never fire: the hot
// keys are switched off in this game, and it registers none.
class HotKeyDebug : public IHotKeyDebug {
public:
    using Interfaces = engine::di::Interfaces<IHotKeyDebug>;

    void Inject(engine::di::Injector& in);
    void RegisterAction(std::shared_ptr<DebugAction> action) override;

    const std::vector<std::shared_ptr<DebugAction>>& actions() const { return actions_; }

private:
    engine::di::Container* container_ = nullptr;
    std::vector<std::shared_ptr<DebugAction>> actions_;
};

}  // namespace gb::input
