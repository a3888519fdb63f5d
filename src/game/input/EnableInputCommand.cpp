/*
 * Switches the input provider on before Execute returns; the task is already complete, so code
 * awaiting it can rely on that.
 */
#include "game/input/EnableInputCommand.h"

#include "engine/di/Container.h"
#include "game/input/IInputProvider.h"

namespace gb::input {
using engine::async::Task;

void EnableInputCommand::Inject(engine::di::Injector& in) { in(inputProvider_); }

Task<void> EnableInputCommand::Execute() {
    inputProvider_->Enable();
    return Task<void>::CompletedTask();
}

}  // namespace gb::input
