/*
 * Turns stored edge lengths into a Bullet box. CreateShape starts from a zero-sized box and lets
 * ResizeShape give it its dimensions, so a new box and one resized in place come out the same.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Error.h"

namespace gb::engine::physics {

void BoxCollider::SetSize(const glm::vec3& size) {
    // All three edges are checked before the assignment, so a rejected call keeps the old size.
    // Reflect writes size_ without this check, which is why ResizeShape passes each edge through
    // Extent.
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(size[i]) || size[i] < 0) throw ArgumentError("A box collider's size must be zero or more");
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
    auto box = std::make_unique<btBoxShape>(btVector3(0, 0, 0));
    ResizeShape(*box, scale);
    return box;
}

bool BoxCollider::ResizeShape(btCollisionShape& shape, const glm::vec3& scale) const {
    auto& box = static_cast<btBoxShape&>(shape);
    const glm::vec3 s = glm::abs(scale);
    // Size (2, 1, 4) at scale (1, -2, 1) gives half extents (1, 1, 2): a mirrored axis counts by
    // its length.
    const btVector3 half(Extent(size_.x * s.x, "size.x") * 0.5f, Extent(size_.y * s.y, "size.y") * 0.5f,
                         Extent(size_.z * s.z, "size.z") * 0.5f);
    // Bullet rounds boxes by a margin taken from inside; thin boxes need a thinner one.
    const btScalar margin = std::min(btScalar(0.04), half[half.minAxis()] * btScalar(0.2));
    box.setMargin(margin);
    // Bullet stores the core without its margin: a half extent of 1 with margin 0.04 is kept as
    // 0.96. setMargin adjusts the stored core itself, so the core is written after it.
    box.setImplicitShapeDimensions(half - btVector3(margin, margin, margin));
    return true;
}

}  // namespace gb::engine::physics
