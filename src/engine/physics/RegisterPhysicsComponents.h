#pragma once

namespace gb::engine::physics {

// Lets templates name Rigidbody, SphereCollider, CapsuleCollider, BoxCollider and MeshCollider.
void RegisterPhysicsComponents();

}  // namespace gb::engine::physics
