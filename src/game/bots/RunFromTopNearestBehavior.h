#pragma once
#include "game/bots/RunFromNearestBehavior.h"

namespace gb::bots {

// Flees from the `amount` nearest other alive cars only.
class RunFromTopNearestBehavior : public RunFromNearestBehavior {
public:
    int amount = 1;

    template <class V>
    static void Reflect(V& v) {
        RunFromNearestBehavior::Reflect(v);
        v("amount", &RunFromTopNearestBehavior::amount);
    }

protected:
    spawning::CarList Threats(spawning::CarList others) const override;
};

}  // namespace gb::bots
