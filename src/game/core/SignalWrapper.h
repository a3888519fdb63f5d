#pragma once
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/core/Command.h"

namespace gb::core {

// A command that fires TSignal and completes; the fired signal's own run starts inside it.
template <class TSignal>
class SignalWrapper : public Command {
public:
    void Inject(engine::di::Injector& in) override { in(signalBus_); }

protected:
    engine::async::Task<void> Execute() override {
        signalBus_->Fire(TSignal{});
        return engine::async::Task<void>::CompletedTask();
    }

private:
    engine::di::SignalBus* signalBus_ = nullptr;
};

}  // namespace gb::core
