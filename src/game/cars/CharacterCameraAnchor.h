#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::cars {

// The point the game cameras follow: it moves with the car but never turns with it.
class CharacterCameraAnchor : public engine::scene::Behaviour {
public:
    // After the updates, so the car's steering of this frame is already undone.
    void LateUpdate() override;
};

}  // namespace gb::cars
