#pragma once
#include "game/core/Command.h"

namespace gb::input {

class IInputProvider;

// Turns the game's input on.
class EnableInputCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    engine::async::Task<void> Execute() override;

private:
    IInputProvider* inputProvider_ = nullptr;
};

}  // namespace gb::input
