#pragma once
#include "game/core/Command.h"
#include "game/saves/ISaveContext.h"

namespace gb::saves {

// Start-up, once the save has been applied: saves are written from now on.
class TryUnblockSavesCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    engine::async::Task<void> Execute() override;

private:
    ISaveContext* context_ = nullptr;
};

}  // namespace gb::saves
