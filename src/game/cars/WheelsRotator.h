#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/movement/CharacterMovement.h"

namespace gb::cars {

// Rolls a car's wheels: every physics step while the car may move, currentAngle grows by
// angularVelocity scaled by the share of top speed the car drives forward at, so the
// wheels turn with the distance driven (backwards when pushed back, not at all when
// standing). Each wheel keeps its world x and y angles and takes currentAngle as its
// world z angle; the wheel meshes have their axle on their own z axis.
class WheelsRotator : public engine::scene::Behaviour {
public:
    engine::scene::Ref<movement::CharacterMovement> characterMovement;  // found in the parents when not set
    std::vector<engine::scene::Ref<engine::scene::GameObject>> wheels;
    float angularVelocity = 720;  // degrees per second at top speed
    float currentAngle = 0;       // degrees

    template <class V>
    static void Reflect(V& v) {
        v("characterMovement", &WheelsRotator::characterMovement);
        v("wheels", &WheelsRotator::wheels);
        v("angularVelocity", &WheelsRotator::angularVelocity);
        v("currentAngle", &WheelsRotator::currentAngle);
    }

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace gb::cars
