#include "game/saves/WaitAndApplySaveCommand.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace gb::saves {

void WaitAndApplySaveCommand::Inject(engine::di::Injector& in) {
    in(saver_)(holder_);
}

engine::async::Task<void> WaitAndApplySaveCommand::Execute() {
    std::shared_ptr<const SaveData> save = co_await holder_->RetreiveAsync();
    try {
        saver_->LoadFromSave(*save);
    } catch (const std::exception& error) {
        engine::core::Log::Error("Critical error occured during save applying");
        engine::core::Log::Exception(error);
    }
}

}  // namespace gb::saves
