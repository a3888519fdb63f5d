#include "game/core/SignalCommandWrapper.h"

#include "game/core/Sequencer.h"

namespace gb::core {

SignalCommandWrapper::SignalCommandWrapper(engine::di::Container& container, const std::type_info& signalType,
                                           std::shared_ptr<const std::vector<CommandType>> commands,
                                           engine::di::SignalBus& signalBus)
    : container_(container), signalType_(signalType), commands_(std::move(commands)), signalBus_(signalBus) {
    // The bus may still deliver to a copy of this handler after the wrapper is gone (a firing in progress).
    subscription_ = signalBus_.SubscribeRaw(
        signalType_,
        [this, alive = alive_](const engine::di::FiredSignal& s) {
            if (*alive) OnSignalFired(s);
        },
        this);
}

// Without Dispose (a container that never started) the bus may be gone already: only the runs are stopped.
SignalCommandWrapper::~SignalCommandWrapper() {
    *alive_ = false;
    AbandonRuns();
}

// A run still waiting holds its command, and the command holds what would release the
// run: without letting go, such a run would outlive its container forever.
void SignalCommandWrapper::AbandonRuns() {
    auto runs = std::move(runs_);
    runs_.clear();
    for (auto& weak : runs)
        if (auto run = weak.lock()) run->Abandon();
}

void SignalCommandWrapper::OnSignalFired(const engine::di::FiredSignal& signal) {
    // The signal's values are copied now: later changes to the signal do not reach the commands.
    engine::di::Args parameters;
    signal.copyValues(signal.signal, parameters);
    auto run = std::make_shared<Sequencer>(container_, commands_, *signal.typeName, std::move(parameters), alive_);
    run->Execute();  // not awaited: each firing is a run of its own
    std::erase_if(runs_, [](const auto& weak) { return weak.expired(); });
    runs_.push_back(run);
}

void SignalCommandWrapper::Dispose() {
    *alive_ = false;
    AbandonRuns();
    if (!subscription_) return;
    auto id = subscription_;
    subscription_ = 0;
    signalBus_.UnsubscribeRaw(signalType_, id);
}

}  // namespace gb::core
