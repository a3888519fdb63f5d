#pragma once
#include "game/core/Command.h"

namespace gb::flow {

class ISplash;

// Asks the splash to remove itself over 0.9 s and completes at once.
class RemoveSplashCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    engine::async::Task<void> Execute() override;

private:
    ISplash* splash_ = nullptr;
};

}  // namespace gb::flow
