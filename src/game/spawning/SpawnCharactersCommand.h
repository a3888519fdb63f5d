#pragma once
#include "game/core/LockableCommand.h"

namespace gb::spawning {

class CharacterViewsProvider;

// Puts the battle's cars into the arena.
class SpawnCharactersCommand : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    CharacterViewsProvider* characterViewsProvider_ = nullptr;
};

}  // namespace gb::spawning
