#pragma once
#include "game/flow/SwitchSceneCommand.h"
#include "game/flow/Scenes.h"

namespace gb::flow {

// Switches to the game scene; its run waits until the scene is active.
class SwitchToGameCommand : public SwitchSceneCommand {
protected:
    std::string Scene() const override { return Scenes::Game; }
};

}  // namespace gb::flow
