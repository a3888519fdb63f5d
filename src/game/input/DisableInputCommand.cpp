/*
 * Switches the input provider off within Execute itself and returns an already completed task, so
 * awaiting the command adds no delay.
 */
#include "game/input/DisableInputCommand.h"

#include "engine/di/Container.h"
#include "game/input/IInputProvider.h"

namespace gb::input {
using engine::async::Task;

void DisableInputCommand::Inject(engine::di::Injector& in) { in(inputProvider_); }

Task<void> DisableInputCommand::Execute() {
    inputProvider_->Disable();
    return Task<void>::CompletedTask();
}

}  // namespace gb::input
