#pragma once
#include "game/cars/CharacterView.h"

namespace gb::cars {

class CharacterCameraAnchor;

// The player's car: a car view with the point the game cameras follow.
class PlayerView : public CharacterView {
public:
    // The transform of the car's CharacterCameraAnchor.
    engine::scene::Transform& CameraAnchor() const;

    void Awake() override;

private:
    engine::scene::Ref<CharacterCameraAnchor> cameraAnchor_;
};

}  // namespace gb::cars
