/*
 * Builds the Bullet sphere from the radius and the object's scale, and reports radius changes
 * through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Error.h"

namespace gb::engine::physics {

void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0) throw ArgumentError("A sphere collider's radius must be zero or more");
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
    // Mirrored axes count by size: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const glm::vec3 s = glm::abs(scale);
    return std::make_unique<btSphereShape>(Extent(radius_ * std::max({s.x, s.y, s.z}), "radius"));
}

}  // namespace gb::engine::physics
