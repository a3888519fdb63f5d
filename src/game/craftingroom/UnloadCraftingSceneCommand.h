#pragma once
#include "game/core/LockableCommand.h"

namespace gb::craftingroom {

class EntryScenesParent;

// Leaving home: the crafting room, if there is one, is removed.
class UnloadCraftingSceneCommand : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    EntryScenesParent* entryScenesParent_ = nullptr;
};

}  // namespace gb::craftingroom
