#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace gb::craftingroom {

// A pair of doors of the room swinging open outwards, each about its own vertical axis. The
// opening counts as done a little before the doors stop, so what follows can start meanwhile.
class DoorAnimator : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::scene::GameObject> leftDoor;
    engine::scene::Ref<engine::scene::GameObject> rightDoor;
    float rotationAngle = 30;
    float rotationTime = 1;
    float normalizedRotationEndPoint = 0.9f;
    engine::tween::Ease rotationEase = engine::tween::Ease::InQuad;
    // Open as soon as the room appears.
    bool openOnStart = false;

    template <class V>
    static void Reflect(V& v) {
        v("leftDoor", &DoorAnimator::leftDoor);
        v("rightDoor", &DoorAnimator::rightDoor);
        v("rotationAngle", &DoorAnimator::rotationAngle);
        v("rotationTime", &DoorAnimator::rotationTime);
        v("normalizedRotationEndPoint", &DoorAnimator::normalizedRotationEndPoint);
        v("rotationEase", &DoorAnimator::rotationEase);
        v("openOnStart", &DoorAnimator::openOnStart);
    }

    void Start() override;
    void OnDestroy() override;

    // Ends after rotationTime × normalizedRotationEndPoint seconds.
    engine::tween::Tween OpenDoor();

private:
    void Swing(engine::scene::GameObject& door, float degrees);
};

}  // namespace gb::craftingroom
