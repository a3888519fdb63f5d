/*
 * Holds the enabled virtual cameras and brains and, in the camera stage, updates the brains in
 * turn. The objects register and remove themselves, and the lists keep plain pointers, so each
 * must be removed before it dies. Brains ask Live for the camera to show.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/Vcam.h"

namespace gb::engine::camera {

CameraSystem& CameraSystem::Of(app::Engine& engine) {
    if (auto* system = engine.FindService<CameraSystem>()) return *system;
    auto& system = engine.SetService(std::make_unique<CameraSystem>());
    // The hook looks the service up each frame instead of keeping a reference, so it does nothing
    // once the service is gone.
    engine.AddStageHook(app::FrameStage::Cameras, [&engine] {
        if (auto* live = engine.FindService<CameraSystem>()) live->Update();
    });
    return system;
}

void CameraSystem::Add(Vcam& vcam) {
    // Prevents duplicates; adding a camera again also gives it a newer order, so it wins ties.
    Remove(vcam);
    vcams_.push_back({&vcam, nextOrder_++});
}

void CameraSystem::Remove(Vcam& vcam) {
    std::erase_if(vcams_, [&](const Entry& e) { return e.vcam == &vcam; });
}

void CameraSystem::Add(CameraBrain& brain) {
    Remove(brain);
    brains_.push_back(&brain);
}

void CameraSystem::Remove(CameraBrain& brain) {
    std::erase(brains_, &brain);
}

Vcam* CameraSystem::Live() const {
    const Entry* best = nullptr;
    for (const auto& e : vcams_)
        if (!best || e.vcam->priority > best->vcam->priority ||
            (e.vcam->priority == best->vcam->priority && e.enabledOrder > best->enabledOrder))
            best = &e;
    return best ? best->vcam : nullptr;
}

void CameraSystem::Update() {
    // By index, without a copy (nothing is allocated per frame): extensions are game code and
    // may add or remove a brain meanwhile.
    for (std::size_t i = 0; i < brains_.size(); ++i) brains_[i]->UpdateCamera();
}

}  // namespace gb::engine::camera
