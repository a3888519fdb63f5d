/*
 * Swings each door that is set with its own tween, and returns a separate timer that callers can
 * wait on in place of the swings.
 */
#include "game/craftingroom/DoorAnimator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tweens.h"

namespace gb::craftingroom {
using engine::tween::Tweens;

void DoorAnimator::Start() {
    if (openOnStart) OpenDoor();
}

void DoorAnimator::OnDestroy() {
    // Swing makes the door's transform the target of its tween, so that is the key to stop it by.
    for (auto* door : {leftDoor.get(), rightDoor.get()})
        if (door) Tweens::Kill(&door->transform());
}

engine::tween::Tween DoorAnimator::OpenDoor() {
    if (leftDoor) Swing(*leftDoor, -rotationAngle);
    if (rightDoor) Swing(*rightDoor, rotationAngle);
    // With the defaults this ends after 1 × 0.9 = 0.9 s, when the InQuad ease has turned the doors
    // 0.81 × 30 = 24.3 degrees.
    return Tweens::DelayedCall(
               engine::tween::TweenManager::Of(gameObject()), rotationTime * normalizedRotationEndPoint, [] {}, false)
        .SetTarget(&transform());
}

void DoorAnimator::Swing(engine::scene::GameObject& door, float degrees) {
    auto& t = door.transform();
    const glm::quat start = t.localRotation();
    Tweens::Float(
        engine::tween::TweenManager::Of(door), 0, degrees, rotationTime,
        [shown = engine::scene::Ref<engine::scene::GameObject>(&door), start](float angle) {
            // The angle is applied to the rotation the door had at the start, so steps do not add
            // up, and multiplying on the right turns it about its own Y axis.
            if (shown)
                shown->transform().SetLocalRotation(start * glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)));
        })
        .SetTarget(&t)
        .SetEase(rotationEase);
}

}  // namespace gb::craftingroom
