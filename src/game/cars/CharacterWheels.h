#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/movement/CharacterMovement.h"

namespace gb::cars {

// Steers a car's front wheels with its turn. When created, each listed wheel is wrapped in
// a new parent named "Wheel" at the centre of the wheel's mesh, so that it steers about
// its own centre whatever the mesh's origin; the parents replace the wheels in the list.
// Every frame each parent's local yaw is (TargetLeanCoef01 - 0.5) * maxAngle * 2.
class CharacterWheels : public engine::scene::Behaviour {
public:
    engine::scene::Ref<movement::CharacterMovement> characterMovement;  // found in the parents when not set
    float maxAngle = 45;                                                // degrees
    std::vector<engine::scene::Ref<engine::scene::GameObject>> wheels;

    template <class V>
    static void Reflect(V& v) {
        v("characterMovement", &CharacterWheels::characterMovement);
        v("maxAngle", &CharacterWheels::maxAngle);
        v("wheels", &CharacterWheels::wheels);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace gb::cars
