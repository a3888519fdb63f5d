#pragma once
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/di/Interfaces.h"
#include "engine/di/SignalBus.h"
#include "game/core/CommandType.h"

namespace gb::core {

// Turns every firing of one signal into a new, independent run of its command list.
class SignalCommandWrapper : public engine::di::IDisposable {
public:
    SignalCommandWrapper(engine::di::Container& container, const std::type_info& signalType,
                         std::shared_ptr<const std::vector<CommandType>> commands, engine::di::SignalBus& signalBus);

    ~SignalCommandWrapper() override;

    void OnSignalFired(const engine::di::FiredSignal& signal);
    // Unsubscribes and stops the runs still in progress; called when the container is torn down.
    void Dispose() override;

private:
    engine::di::Container& container_;
    const std::type_info& signalType_;
    std::shared_ptr<const std::vector<CommandType>> commands_;
    engine::di::SignalBus& signalBus_;
    engine::di::SignalBus::SubscriptionId subscription_ = 0;
    // Shared with the subscription and every run; false once this wrapper is disposed or destroyed.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The runs that may still be waiting for a command.
    std::vector<std::weak_ptr<class Sequencer>> runs_;
    void AbandonRuns();
};

}  // namespace gb::core
