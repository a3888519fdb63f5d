/*
 * Builds a Bullet capsule from radius, height and axis. The setters check and store a value, then
 * report the change; scale is applied only when CreateShape runs. ResizeShape is not overridden,
 * so the base class answers false and a new size needs a new shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Error.h"

namespace gb::engine::physics {

void CapsuleCollider::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0) throw ArgumentError("A capsule collider's radius must be zero or more");
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!std::isfinite(height) || height < 0) throw ArgumentError("A capsule collider's height must be zero or more");
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const int axis = static_cast<int>(direction_);
    // For Y (axis 1) the other two are 2 and 0. Scale (2, 1, 3) with radius 0.5 gives across 3 and
    // radius 1.5.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = Extent(radius_ * across, "radius");
    // Bullet's height is the straight part between the caps' centres.
    const float straight = std::max(Extent(height_ * s[axis], "height") - 2 * radius, 0.f);
    // Height 2 with radius 0.5 leaves a straight part of 1. With radius 1.5 it would be -1 and is
    // held at 0, which leaves a sphere 3 across.
    switch (direction_) {
        case CapsuleDirection::X:
            return std::make_unique<btCapsuleShapeX>(radius, straight);
        case CapsuleDirection::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, straight);
        case CapsuleDirection::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(radius, straight);
}

}  // namespace gb::engine::physics
