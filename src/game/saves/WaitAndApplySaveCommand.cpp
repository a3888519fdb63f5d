/*
 * Takes the save from the holder, passes it to the saver and, when some blocks were skipped, asks
 * both stores to keep what they last read. A standard exception thrown while applying ends in the
 * log, so the command still completes.
 */
#include "game/saves/WaitAndApplySaveCommand.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/saves/SaveOrigin.h"

namespace gb::saves {

void WaitAndApplySaveCommand::Inject(engine::di::Injector& in) {
    in(saver_)(holder_).Id(SaveOrigin::Local)(localWorker_).Id(SaveOrigin::Remote)(remoteWorker_);
}

engine::async::Task<void> WaitAndApplySaveCommand::Execute() {
    // Awaited outside the try block: an error from the holder leaves this command instead of being
    // logged here.
    std::shared_ptr<const SaveData> save = co_await holder_->RetreiveAsync();
    try {
        if (!saver_->LoadFromSave(*save)) {
            // What the skipped blocks held is not in the game now; the file keeps it.
            engine::core::Log::Warning("The save was applied in part; the stored file is kept as its backup");
            localWorker_->KeepLastReadAsBackup();
            remoteWorker_->KeepLastReadAsBackup();
        }
    } catch (const std::exception& error) {
        engine::core::Log::Error("Critical error occured during save applying");
        engine::core::Log::Exception(error);
    }
}

}  // namespace gb::saves
