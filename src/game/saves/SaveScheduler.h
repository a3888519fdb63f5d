#pragma once
#include "engine/di/Injector.h"
#include "engine/di/Interfaces.h"
#include "game/saves/ISaveContext.h"
#include "game/saves/ISaveScheduler.h"
#include "game/saves/ISaveWorker.h"
#include "game/saves/ISaver.h"

namespace gb::saves {

// Turns the save requests of a frame into at most one write, in the frame's late tick, after
// every ordinary update of the frame has made its changes. A request made while saving is
// blocked is dropped, not kept for later.
class SaveScheduler : public ISaveScheduler, public engine::di::ILateTickable {
public:
    using Interfaces = engine::di::Interfaces<ISaveScheduler, engine::di::ILateTickable>;

    void Inject(engine::di::Injector& in);

    void ScheduleSave() override { frameSaveRequested_ = true; }
    void LateTick() override;

private:
    void PerformSave();

    ISaveContext* context_ = nullptr;
    ISaveWorker* worker_ = nullptr;
    ISaver* saver_ = nullptr;
    bool frameSaveRequested_ = false;
};

}  // namespace gb::saves
