#pragma once
#include <vector>

#include "game/bots/BotMoveBehaviour.h"

namespace gb::bots {

// Flees: heads away from the other alive cars, each pushing it away equally whatever
// its distance. Cars on opposite sides cancel out, leaving the bot where it is.
class RunFromNearestBehavior : public BotMoveBehaviour {
protected:
    void CalculateTargetPosition() override;
    // The cars to flee from, out of the other alive ones.
    virtual spawning::CarList Threats(spawning::CarList others) const { return others; }
};

}  // namespace gb::bots
