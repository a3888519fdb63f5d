#pragma once
#include "game/core/Command.h"
#include "game/saves/ISaveIoWorker.h"
#include "game/saves/ISaver.h"
#include "game/saves/SaveHolder.h"

namespace gb::saves {

// Start-up, once every module has started and the configuration is applied: waits for the save
// read earlier and gives it to the saveables. A save that cannot be applied is logged; start-up
// goes on. A save applied only in part stays on disk as the stores' backup.
class WaitAndApplySaveCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    engine::async::Task<void> Execute() override;

private:
    ISaver* saver_ = nullptr;
    SaveHolder* holder_ = nullptr;
    ISaveIoWorker* localWorker_ = nullptr;
    ISaveIoWorker* remoteWorker_ = nullptr;
};

}  // namespace gb::saves
