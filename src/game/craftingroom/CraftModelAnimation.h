#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::craftingroom {

// Keeps a decorative model of the room alive: a slow turn from a random yaw under a random tilt,
// a gentle pulse and a bob, each starting after its own random delay.
class CraftModelAnimation : public engine::scene::Behaviour {
public:
    float delay = 1;
    float randomDurationCoef = 0.1f;
    float minAngle = 30;
    float maxAngle = 45;

    template <class V>
    static void Reflect(V& v) {
        v("delay", &CraftModelAnimation::delay);
        v("randomDurationCoef", &CraftModelAnimation::randomDurationCoef);
        v("minAngle", &CraftModelAnimation::minAngle);
        v("maxAngle", &CraftModelAnimation::maxAngle);
    }

    void Start() override;
    void OnDestroy() override;
};

}  // namespace gb::craftingroom
