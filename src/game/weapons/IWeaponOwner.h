#pragma once
#include "game/damagers/IDamagerOwner.h"

namespace gb::weapons {

class IWeaponAnimator;

// What a weapon knows of the car that carries it: what its damagers know, and the car's
// animator. The car's view implements it, so the weapons sit below the cars.
class IWeaponOwner : public damagers::IDamagerOwner {
public:
    // The car's animator.
    virtual IWeaponAnimator& WeaponAnimator() const = 0;
};

}  // namespace gb::weapons
