/*
 * Switches the scene's virtual cameras on and off by type, shakes them and runs callbacks after a
 * blend. SwitchCameraTo decides which cameras are active, and ShakeCamera then works on the active
 * ones. Blending is read from the brain on the main camera, which Awake has to find first.
 */
#include "game/cameras/GameCamerasController.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "game/cameras/VirtualCamera.h"

namespace gb::cameras {

void GameCamerasController::Awake() {
    tools::InjectableView<GameCamerasController>::Awake();
    mainCamera_ = engine::render::Camera::Main(gameObject().world());
}

engine::render::Camera* GameCamerasController::MainCamera() const {
    return mainCamera_.get();
}

engine::camera::CameraBrain* GameCamerasController::Brain() const {
    auto* main = MainCamera();
    return main ? main->gameObject().GetComponent<engine::camera::CameraBrain>() : nullptr;
}

void GameCamerasController::SwitchCameraTo(CameraType type) {
    VirtualCamera* chosen = nullptr;
    for (const auto& ref : cameras) {
        auto* camera = ref.get();
        if (!camera) continue;
        if (camera->type == type) chosen = camera;
        camera->SetActive(camera->type == type);
    }
    // A type without a camera leaves none current, so nothing steers a camera that was just
    // switched off.
    currentCamera_ = chosen;
    // Stored even when no camera matched, so the type can be set while CurrentCamera is null.
    currentCameraType_ = type;
}

VirtualCamera& GameCamerasController::GetCamera(CameraType type) const {
    for (const auto& ref : cameras)
        if (auto* camera = ref.get(); camera && camera->type == type) return *camera;
    throw InvalidOperationError("There is no camera of type " + EnumToString(type));
}

void GameCamerasController::ExecuteAfterBlend(std::function<void()> action) {
    StartRoutine(AfterBlend(std::move(action)));
}

// Takes the callback by value so that the coroutine keeps its own copy while suspended; a
// reference could dangle once ExecuteAfterBlend has returned.
engine::scene::Routine GameCamerasController::AfterBlend(std::function<void()> action) {
    co_await engine::scene::NextFrame{};
    co_await engine::scene::NextFrame{};
    co_await engine::scene::Until{[this] {
        // Looked up afresh at each check, so if the main camera or its brain is gone the wait ends
        // and the action still runs.
        auto* brain = Brain();
        return !brain || !brain->IsBlending();
    }};
    if (action) action();
}

void GameCamerasController::ShakeCamera(CameraShakeType shakeType) {
    const CameraShake* shake = nullptr;
    for (const auto& candidate : shakes)
        if (candidate.type == shakeType) {
            shake = &candidate;
            break;
        }
    if (!shake) return;
    for (const auto& ref : cameras)
        if (auto* camera = ref.get(); camera && camera->IsActive() && !camera->IsShaking()) camera->SetShake(shake);
}

}  // namespace gb::cameras
