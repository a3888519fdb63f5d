/*
 * Starts three endless tweens on one transform. They can overlap because each writes a different
 * property: rotation, scale or position.
 */
#include "game/craftingroom/CraftModelAnimation.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"

namespace gb::craftingroom {
using engine::core::Random;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tweens;

void CraftModelAnimation::Start() {
    auto& t = transform();
    const float yaw = static_cast<float>(Random::Range(0, 360));
    const float tilt = Random::Range(minAngle, maxAngle);
    // The tilt leans the model about its forward axis; the turn then runs about the world's up.
    const glm::quat tilted = glm::angleAxis(glm::radians(tilt), glm::vec3(0, 0, 1));
    // With a coefficient of 0.1 a turn takes between 7.2 and 8.8 s, so neighbouring models drift
    // out of step.
    const float turnTime = 8 * (1 + Random::Range(-randomDurationCoef, randomDurationCoef));
    // Ending exactly 360 degrees after the start yaw makes the restart invisible. The delay is
    // drawn separately for each tween.
    Tweens::Float(
        engine::tween::TweenManager::Of(gameObject()), yaw, yaw + 360, turnTime,
        [self = engine::scene::Ref<CraftModelAnimation>(this), tilted](float angle) {
            if (self)
                self->transform().SetLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)) * tilted);
        })
        .SetTarget(&t)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart)
        .SetDelay(Random::Range(0.f, delay));
    Tweens::Scale(t, t.localScale() + glm::vec3(0.1f), 1)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetDelay(Random::Range(0.f, delay));
    Tweens::LocalMoveY(t, t.localPosition().y + 0.05f, 1)
        .SetEase(Ease::InQuad)
        .SetLoops(-1, LoopType::Yoyo)
        .SetDelay(Random::Range(0.f, delay));
}

void CraftModelAnimation::OnDestroy() {
    // The loops have no end of their own. The turn is a plain float tween and is found here only
    // because SetTarget tied it to the transform.
    Tweens::Kill(&transform());
}

}  // namespace gb::craftingroom
