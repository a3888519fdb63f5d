#pragma once
#include "engine/async/Task.h"
#include "game/core/Command.h"

namespace gb::engine::di {
class Container;
}

namespace gb::ui {

// Waits for the game window's countdown before the cars may move. Without a countdown view (a
// game window that could not be built) the level starts at once, with a warning.
class WaitForCountDownCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    engine::async::Task<void> Execute() override;

private:
    engine::di::Container* container_ = nullptr;
};

}  // namespace gb::ui
