/*
 * Adds the camera anchor to the parts the base view finds. CameraAnchor dereferences it unchecked
 * here, so it needs Awake to have run and found one.
 */
#include "game/cars/PlayerView.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/cars/CharacterCameraAnchor.h"

namespace gb::cars {

void PlayerView::Awake() {
    CharacterView::Awake();
    cameraAnchor_ = gameObject().GetComponentInChildren<CharacterCameraAnchor>(true);
    if (!cameraAnchor_) engine::core::Log::Error("Car '" + gameObject().name() + "' lacks CharacterCameraAnchor");
}

engine::scene::Transform& PlayerView::CameraAnchor() const {
    return cameraAnchor_->transform();
}

}  // namespace gb::cars
