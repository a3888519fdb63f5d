#pragma once
#include "game/core/LockableCommand.h"

namespace gb::spawning {

class ICharacterViewsProvider;

// Stops every living car when the level starts to end.
class DeactivateAllCharactersCommand : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    ICharacterViewsProvider* characterViewsProvider_ = nullptr;
};

}  // namespace gb::spawning
