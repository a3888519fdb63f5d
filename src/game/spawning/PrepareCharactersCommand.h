#pragma once
#include "game/core/LockableCommand.h"

namespace gb::arena {
class ILevelViewProvider;
}
namespace gb::combat {
class ICharacterManager;
}

namespace gb::spawning {

// Makes the battle's records: the player and one bot per bot spawner of the current arena.
class PrepareCharactersCommand : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    arena::ILevelViewProvider* levelViewProvider_ = nullptr;
    combat::ICharacterManager* characterManager_ = nullptr;
};

}  // namespace gb::spawning
