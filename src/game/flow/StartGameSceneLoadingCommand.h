#pragma once
#include "game/flow/SwitchSceneCommand.h"
#include "game/flow/Scenes.h"

namespace gb::flow {

// Starts the switch to the game scene and completes at once.
class StartGameSceneLoadingCommand : public SwitchSceneCommand {
protected:
    std::string Scene() const override { return Scenes::Game; }
    bool BlockExecution() const override { return false; }
};

}  // namespace gb::flow
