#pragma once
#include "game/flow/WaitAfterLevelEndingCommand.h"
#include "game/levels/LevelSettings.h"

namespace gb::flow {

// The pause between a won fight and the level-completed window.
class WaitAfterLevelCompletingCommand : public WaitAfterLevelEndingCommand {
protected:
    float Seconds(const levels::LevelSettings& settings) const override { return settings.LevelCompleteDelay; }
};

}  // namespace gb::flow
