#pragma once
#include "game/core/Command.h"

namespace gb::core {

class AsyncTools;

// Completes on the next frame.
class WaitFrameCommand : public Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    engine::async::Task<void> Execute() override;

private:
    AsyncTools* asyncTools_ = nullptr;
};

}  // namespace gb::core
