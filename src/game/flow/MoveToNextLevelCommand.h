#pragma once
#include "game/core/Command.h"

namespace gb::levels {
class ILevelProvider;
}

namespace gb::flow {

// Advances the player's progress by one level (saved).
class MoveToNextLevelCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    engine::async::Task<void> Execute() override;

private:
    levels::ILevelProvider* levelProvider_ = nullptr;
};

}  // namespace gb::flow
