#pragma once
#include "game/core/Command.h"

namespace gb::flow {

class ISplash;

// Finds and prepares the splash view.
class InitSplashCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    engine::async::Task<void> Execute() override;

private:
    ISplash* splash_ = nullptr;
};

}  // namespace gb::flow
