#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::specialweapons {

// Spins its object about its local up axis at angularVelocity degrees per second of game time.
class SawRotator : public engine::scene::Behaviour {
public:
    float angularVelocity = 720;

    template <class V>
    static void Reflect(V& v) {
        v("angularVelocity", &SawRotator::angularVelocity);
    }

    // On the physics step, whose length is fixed, so that the spin follows game time.
    void FixedUpdate() override;
};

}  // namespace gb::specialweapons
