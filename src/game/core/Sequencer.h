#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Args.h"
#include "game/core/CommandType.h"

namespace gb::core {

// One run of one command list for one firing: commands are created one after
// another by the container, receive the signal's values by type, and each is
// awaited before the next is created.
class Sequencer : public std::enable_shared_from_this<Sequencer> {
public:
    // `alive` turns false when the list's wrapper is disposed: the container may be gone, so the run stops
    // before it would create its next command.
    Sequencer(engine::di::Container& container, std::shared_ptr<const std::vector<CommandType>> commands,
              std::string signalName, engine::di::Args parameters, std::shared_ptr<const bool> alive);

    // Runs up to the first command that is still working; the returned task ends with
    // the run (faulted when a command failed).
    engine::async::Task<void> Execute();
    int currentCommandIndex() const { return currentCommandIndex_; }
    // Lets go of the command the run waits for. A run whose command nobody else can finish
    // any more (its container is gone) is then freed instead of waiting forever.
    void Abandon() { current_.reset(); }

private:
    static engine::async::Task<void> RunAll(std::shared_ptr<Sequencer> self);

    engine::di::Container& container_;
    std::shared_ptr<const std::vector<CommandType>> commands_;
    std::string signalName_;
    engine::di::Args parameters_;
    std::shared_ptr<const bool> alive_;
    std::shared_ptr<ICommand> current_;
    int currentCommandIndex_ = 0;
};

}  // namespace gb::core
