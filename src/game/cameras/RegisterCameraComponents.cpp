/*
 * Enters the camera components in the scene's component registry, one Register call for each type.
 */
#include "game/cameras/RegisterCameraComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/cameras/ArenaFraming.h"
#include "game/cameras/CameraFacingObject.h"
#include "game/cameras/GameCamerasController.h"
#include "game/cameras/VirtualCamera.h"

namespace gb::cameras {

void RegisterCameraComponents() {
    using engine::scene::ComponentRegistry;
    ComponentRegistry::Register<VirtualCamera>();
    // The shake presets need no line: CameraShake is plain data held in this component's shakes
    // list.
    ComponentRegistry::Register<GameCamerasController>();
    ComponentRegistry::Register<CameraFacingObject>();
    ComponentRegistry::Register<ArenaFraming>();
}

}  // namespace gb::cameras
