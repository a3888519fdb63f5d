/*
 * Walks a command list as one coroutine: create a command, await it, then end on failure,
 * abandonment or cancellation, or advance the index. The awaited command sits in current_, where
 * Abandon can drop it.
 */
#include "game/core/Sequencer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace gb::core {
using engine::async::Task;
using engine::core::Log;

Sequencer::Sequencer(engine::di::Container& container, std::shared_ptr<const std::vector<CommandType>> commands,
                     std::string signalName, engine::di::Args parameters, std::shared_ptr<const bool> alive)
    : container_(container),
      commands_(std::move(commands)),
      signalName_(std::move(signalName)),
      parameters_(std::move(parameters)),
      alive_(std::move(alive)) {}

Task<void> Sequencer::Execute() {
    if (commands_->empty()) return Task<void>::CompletedTask();
    // The coroutine holds this shared pointer, which keeps the run alive while it is suspended;
    // the wrapper keeps only a weak one. The sequencer must therefore be owned by a shared_ptr.
    return RunAll(shared_from_this());
}

Task<void> Sequencer::RunAll(std::shared_ptr<Sequencer> self) {
    const auto& commands = *self->commands_;
    while (self->currentCommandIndex_ < static_cast<int>(commands.size())) {
        // Torn down while a command was working: nothing may be created from that container any more.
        if (self->alive_ && !*self->alive_) co_return;
        const CommandType& type = commands[static_cast<std::size_t>(self->currentCommandIndex_)];
        std::exception_ptr error;
        try {
            // A fresh copy: every command may take each of the signal's values once.
            engine::di::Args args = self->parameters_;
            self->current_ = type.create(self->container_, args);
            co_await self->current_->Run();
        } catch (...) {
            error = std::current_exception();
        }
        // Moving it out releases the command at the end of this iteration, before the next one is
        // created.
        std::shared_ptr<ICommand> command = std::move(self->current_);
        if (error) {
            Log::Error(Format("Error occurred while processing command for signal: {0}. See next log for more details",
                              self->signalName_));
            Log::Exception(error);
            // Faults the task returned by Execute and leaves the remaining commands uncreated.
            std::rethrow_exception(error);
        }
        if (!command) co_return;  // abandoned while its command was still running
        // Read after the run has finished, so a command that cancels still completes its own work.
        if (command->IsCanceled()) {
            std::string skipped;
            // If B cancels at index 1 in A, B, C, the loop starts at 2 and names only C.
            for (std::size_t i = static_cast<std::size_t>(self->currentCommandIndex_) + 1; i < commands.size(); ++i)
                skipped += (skipped.empty() ? "" : "\n") + commands[i].name;
            Log::Warning(Format("Command: {0} was canceled. Commands:\n{1}\nwere skipped", type.name, skipped));
            co_return;
        }
        ++self->currentCommandIndex_;
    }
}

}  // namespace gb::core
