/*
 * Enters the renderer's component types, the skinned mesh renderer included, in the registry that
 * belongs to the scene code.
 */
#include "engine/render/RegisterRenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace gb::engine::render {

void RegisterRenderComponents() {
    using scene::ComponentRegistry;
    // The type is given as a template argument, so a new render component needs its header
    // included above and a line of its own here.
    ComponentRegistry::Register<MeshRenderer>();
    ComponentRegistry::Register<SkinnedMeshRenderer>();
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<Light>();
    ComponentRegistry::Register<Lighting>();
    ComponentRegistry::Register<ParticleSystem>();
    ComponentRegistry::Register<TrailRenderer>();
}

}  // namespace gb::engine::render
