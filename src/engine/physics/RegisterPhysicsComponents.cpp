/*
 * Gives the scene's component registry each concrete physics component by type, one call apiece;
 * the Collider base itself is left out, so a new kind of collider needs its own line here.
 */
#include "engine/physics/RegisterPhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"

namespace gb::engine::physics {

void RegisterPhysicsComponents() {
    using scene::ComponentRegistry;
    ComponentRegistry::Register<Rigidbody>();
    ComponentRegistry::Register<SphereCollider>();
    ComponentRegistry::Register<CapsuleCollider>();
    ComponentRegistry::Register<BoxCollider>();
    ComponentRegistry::Register<MeshCollider>();
}

}  // namespace gb::engine::physics
