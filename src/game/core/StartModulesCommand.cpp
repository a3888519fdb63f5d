/*
 * Gives each module initializer its services and then prepares it before the next one is touched,
 * so the holder's order is also the start order. The first exception ends the loop, and the
 * initializers after it are not run.
 */
#include "game/core/StartModulesCommand.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "game/core/ContextInstallersHolder.h"

namespace gb::core {

void StartModulesCommand::Inject(engine::di::Injector& in) { in(holder_)(container_); }

engine::async::Task<void> StartModulesCommand::Execute() {
    try {
        for (auto& initializer : holder_->ModuleInitializers()) {
            // Named by its class, so that a missing service says whose it was.
            const auto& initializerType = *initializer;
            engine::di::Injector injector(*container_, nullptr, TypeNameOf(typeid(initializerType)));
            initializer->Inject(injector);
            initializer->Prepare();
        }
    } catch (...) {
        engine::core::Log::Error(
            "<color=red>Error occured while starting game modules :( See the next error log for details</color>");
        // The error is handed back inside the task instead of being thrown from this call, so it
        // reaches whoever takes the task's result.
        return engine::async::Task<void>::FromException(std::current_exception());
    }
    return engine::async::Task<void>::CompletedTask();
}

}  // namespace gb::core
