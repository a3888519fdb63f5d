#pragma once
#include <glm/vec3.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace gb::cars {

// The visible side of a lightning shock: sparks around the car and a shaking model.
class CharacterEffectsController : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::render::ParticleSystem> shockParticle;
    engine::scene::Ref<engine::scene::GameObject> model;
    glm::vec3 shakeStrength{0, 0, 10};  // degrees per axis
    int shakeVibrato = 10;

    template <class V>
    static void Reflect(V& v) {
        v("shockParticle", &CharacterEffectsController::shockParticle);
        v("model", &CharacterEffectsController::model);
        v("shakeStrength", &CharacterEffectsController::shakeStrength);
        v("shakeVibrato", &CharacterEffectsController::shakeVibrato);
    }

    void SetActiveShockParticle(bool active);
    // Starts an endless shake of the model (one-second cycles, no randomness, no fade), or
    // ends it and puts the model straight again.
    void SetShaking(bool shaking);
    bool IsShaking() const { return shake_.IsActive(); }

    void OnDestroy() override;

private:
    engine::tween::Tween shake_;
};

}  // namespace gb::cars
