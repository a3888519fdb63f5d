#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::cars {

// One level of damage smoke: shown while the car's health fraction is at most HpPercent and
// above the next lower level's.
class DamageViewState : public engine::scene::Behaviour {
public:
    float HpPercent = 1;                                                // 0..1
    engine::scene::Ref<engine::render::ParticleSystem> particleSystem;  // none: no smoke

    template <class V>
    static void Reflect(V& v) {
        v("HpPercent", &DamageViewState::HpPercent);
        v("particleSystem", &DamageViewState::particleSystem);
    }

    void SetActive(bool active) {
        auto* particles = particleSystem.get();
        if (!particles) return;
        if (active)
            particles->Play();
        else
            particles->Stop();
    }
};

}  // namespace gb::cars
