#pragma once
#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "game/cameras/CameraShake.h"
#include "game/cameras/CameraType.h"
#include "game/cameras/VirtualCamera.h"
#include "game/tools/InjectableView.h"

namespace gb::engine::camera {
class CameraBrain;
}

namespace gb::cameras {

// Knows the game scene's virtual cameras and keeps exactly one of them active: switches by type,
// waits for the main camera's blends, and shakes the active cameras with a preset.
class GameCamerasController : public tools::InjectableView<GameCamerasController> {
public:
    std::vector<CameraShake> shakes;
    std::vector<engine::scene::Ref<VirtualCamera>> cameras;

    template <class V>
    static void Reflect(V& v) {
        v("shakes", &GameCamerasController::shakes);
        v("cameras", &GameCamerasController::cameras);
    }

    // Takes the scene's main camera and the blending brain on it.
    void Awake() override;

    CameraType CurrentCameraType() const { return currentCameraType_; }
    // The active camera; nullptr before the first switch, or after a switch to a type no camera has.
    VirtualCamera* CurrentCamera() const { return currentCamera_.get(); }
    engine::render::Camera* MainCamera() const;
    engine::camera::CameraBrain* Brain() const;

    // Activates every camera of `type` and deactivates the others; the last one of the type in
    // the list becomes current.
    void SwitchCameraTo(CameraType type);
    // The first camera of `type`; throws InvalidOperationError when there is none.
    VirtualCamera& GetCamera(CameraType type) const;
    // Calls `action` once the main camera has stopped blending, two frames from now at the earliest
    // (a switch made now starts its blend in this frame's camera stage).
    void ExecuteAfterBlend(std::function<void()> action);
    // Shakes every active camera that is not shaking already with the first preset of
    // `shakeType`; nothing without one.
    void ShakeCamera(CameraShakeType shakeType);

private:
    engine::scene::Routine AfterBlend(std::function<void()> action);

    engine::scene::Ref<engine::render::Camera> mainCamera_;
    CameraType currentCameraType_ = CameraType::None;
    engine::scene::Ref<VirtualCamera> currentCamera_;
};

}  // namespace gb::cameras
