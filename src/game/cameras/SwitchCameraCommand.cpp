/*
 * Carries out one camera switch: resets the old camera's look, activates the new camera and aims
 * it, then optionally holds the command until the blend ends.
 */
#include "game/cameras/SwitchCameraCommand.h"

#include "engine/di/Injector.h"
#include "game/cameras/GameCamerasController.h"
#include "game/cameras/VirtualCamera.h"
#include "game/cars/PlayerView.h"
#include "game/spawning/ICharacterViewsProvider.h"

namespace gb::cameras {

void SwitchCameraCommand::Inject(engine::di::Injector& in) {
    in.Lazy(controller_)(characterViews_);
}

void SwitchCameraCommand::Execute() {
    auto& controller = controller_.Value();
    // Must come before the switch, after which CurrentCamera no longer returns the old camera.
    if (auto* current = controller.CurrentCamera()) current->ResetLook();
    controller.SwitchCameraTo(type_);
    if (auto* current = controller.CurrentCamera()) current->LookAt(Target());
    if (ShouldBlock) {
        Lock();
        // The controller calls the unlocker when blending has stopped, which is what ends the lock
        // taken above.
        controller.ExecuteAfterBlend(Unlocker());
    }
}

engine::scene::Transform* SwitchCameraCommand::Target() const {
    if (!followsPlayer_) return nullptr;
    auto* player = characterViews_->Player();
    return player ? &player->CameraAnchor() : nullptr;
}

}  // namespace gb::cameras
