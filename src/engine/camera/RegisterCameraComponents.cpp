/*
 * Registers the virtual camera, its noise extension and the brain with the scene component
 * registry, so that they can be created by name.
 */
#include "engine/camera/RegisterCameraComponents.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/Vcam.h"
#include "engine/camera/VcamNoise.h"
#include "engine/scene/ComponentRegistry.h"

namespace gb::engine::camera {

void RegisterCameraComponents() {
    using scene::ComponentRegistry;
    ComponentRegistry::Register<Vcam>();
    ComponentRegistry::Register<VcamNoise>();
    ComponentRegistry::Register<CameraBrain>();
}

}  // namespace gb::engine::camera
