#pragma once
#include <string>

#include "game/cars/CarType.h"

namespace gb::crafting {

// The crystal crafted or unlocked last; its animal is the player's car type.
class ILastCrystalProvider {
public:
    virtual ~ILastCrystalProvider() = default;

    virtual const std::string& LastCrystal() const = 0;
    // The last crystal as a car type. A stored text that names none is an error line and goes
    // back to the default crystal.
    virtual cars::CarType LastCrystalEnum() const = 0;
    virtual void SetLastCrystal(const std::string& crystal) = 0;
};

}  // namespace gb::crafting
