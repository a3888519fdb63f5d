#pragma once
#include "game/carstates/CharacterState.h"
#include "game/damagers/ParticleType.h"

namespace gb::damagers {
class DespawnParticlePool;
}

namespace gb::carstates {

// The end of a car in the effect machine: the killing hit is consumed, the car is taken out
// of the battle and a one-shot effect of particleType plays where it stands. A death state is
// the machine's last: it has no way out.
class CharacterDeathState : public CharacterState {
public:
    damagers::ParticleType particleType = damagers::ParticleType::CharacterDeath;

    template <class V>
    static void Reflect(V& v) {
        State::Reflect(v);
        v("particleType", &CharacterDeathState::particleType);
    }

    void Inject(engine::di::Injector& in) override;
    void Enter() override;
    void Exit() override {}

protected:
    // A one-shot effect at the car's position, unrotated. A car made outside a container (a
    // tool) has no particle pool and shows none.
    void Spawn(damagers::ParticleType type);

private:
    damagers::DespawnParticlePool* despawnParticlePool_ = nullptr;
};

}  // namespace gb::carstates
