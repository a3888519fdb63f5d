#include "game/cars/CharacterEffectsController.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace gb::cars {
using engine::tween::Tweens;

void CharacterEffectsController::SetActiveShockParticle(bool active) {
    auto* particles = shockParticle.get();
    if (!particles) return;
    if (active)
        particles->Play();
    else
        particles->Stop();
}

void CharacterEffectsController::SetShaking(bool shaking) {
    shake_.Kill();
    shake_ = {};
    auto* shaken = model.get();
    if (!shaken) return;
    // Straight first, so a new shake never starts around the pose an old one left behind.
    shaken->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (shaking)
        shake_ = Tweens::ShakeRotation(shaken->transform(), 1, shakeStrength, shakeVibrato, 0, false).SetLoops(-1);
}

void CharacterEffectsController::OnDestroy() {
    shake_.Kill();
}

}  // namespace gb::cars
