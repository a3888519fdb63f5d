#pragma once
#include "game/core/LockableCommand.h"

namespace gb::spawning {

class ICharacterViewsProvider;

// Lets every car of the battle drive and fight.
class StartCharacterBehavioursCommand : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    ICharacterViewsProvider* characterViewsProvider_ = nullptr;
};

}  // namespace gb::spawning
