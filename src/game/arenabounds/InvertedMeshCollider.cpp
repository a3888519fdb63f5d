/*
 * Replaces the mesh of the object's MeshCollider with an inverted one at start; without a collider
 * or a mesh it logs an error and changes nothing.
 */
#include "game/arenabounds/InvertedMeshCollider.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"

namespace gb::arena {

void InvertedMeshCollider::Start() {
    auto* collider = gameObject().GetComponent<engine::physics::MeshCollider>();
    auto mesh = collider ? collider->mesh() : nullptr;
    if (!mesh) {
        engine::core::Log::Error("InvertedMeshCollider on " + gameObject().name() + " has no mesh collider to invert");
        return;
    }
    // The inverted triangles go into a new mesh object, and only this collider is pointed at it.
    collider->SetMesh(std::make_shared<engine::physics::TriangleMesh>(mesh->Inverted()));
}

}  // namespace gb::arena
