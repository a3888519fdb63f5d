#pragma once
#include "game/tools/Event.h"

namespace gb::weapons {

// What a weapon needs of its car's animator: the attack clip, whose start marker makes the
// weapon strike and whose end marker ends the attack. The car's animator implements it, so
// the weapons sit below the cars.
class IWeaponAnimator {
public:
    virtual ~IWeaponAnimator() = default;

    // Plays the attack clip from its start; false when it did not start (then no callback
    // of this attack will come).
    virtual bool Attack() = 0;
    // Invoked at the attack clip's start and end markers.
    virtual tools::Event<>& AttackStarted() = 0;
    virtual tools::Event<>& AttackEnded() = 0;
};

}  // namespace gb::weapons
