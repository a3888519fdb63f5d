#pragma once
#include "game/flow/WaitAfterLevelEndingCommand.h"
#include "game/levels/LevelSettings.h"

namespace gb::flow {

// The pause between a lost fight and the level-failed window.
class WaitAfterLevelFailingCommand : public WaitAfterLevelEndingCommand {
protected:
    float Seconds(const levels::LevelSettings& settings) const override { return settings.LevelFailDelay; }
};

}  // namespace gb::flow
