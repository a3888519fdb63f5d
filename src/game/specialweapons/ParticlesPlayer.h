#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace gb::specialweapons {

// Plays a particle system for a while: a helper templates wire to their own events.
class ParticlesPlayer : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::render::ParticleSystem> particles;
    float duration = 1;  // seconds of real time

    template <class V>
    static void Reflect(V& v) {
        v("particles", &ParticlesPlayer::particles);
        v("duration", &ParticlesPlayer::duration);
    }

    // Plays the particles and stops them after `duration`.
    void PlayParticles();
    void Stop();

private:
    engine::scene::Routine PlayFor();

    engine::scene::RoutineHandle playing_;
};

}  // namespace gb::specialweapons
