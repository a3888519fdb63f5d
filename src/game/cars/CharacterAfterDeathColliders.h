#pragma once
#include "engine/scene/Component.h"

namespace gb::cars {

// Marks the object that holds a car's colliders; the car view hides it when the car
// leaves the battle, so wrecks no longer block or sense anyone.
class CharacterAfterDeathColliders : public engine::scene::Component {};

}  // namespace gb::cars
