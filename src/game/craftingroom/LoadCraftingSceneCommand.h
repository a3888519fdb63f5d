#pragma once
#include "game/core/LockableCommand.h"

namespace gb::craftingroom {

class EntryScenesParent;

// Going home: the crafting room is made.
class LoadCraftingSceneCommand : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    EntryScenesParent* entryScenesParent_ = nullptr;
};

}  // namespace gb::craftingroom
