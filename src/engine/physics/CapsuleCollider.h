#pragma once
#include "engine/core/EnumNames.h"
#include "engine/physics/Collider.h"

namespace gb::engine::physics {

enum class CapsuleDirection { X, Y, Z };
GB_ENUM_NAMES(CapsuleDirection, X, Y, Z)

// A capsule along one local axis; `height` spans both caps. The radius scales with the
// larger of the two other axes.
//   { "type": "CapsuleCollider", "radius": 0.4, "height": 1.6, "direction": "Z" }
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    float height() const { return height_; }
    CapsuleDirection direction() const { return direction_; }
    // Throw ArgumentError for negative or non-finite sizes.
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(CapsuleDirection direction);

    template <class V>
    static void Reflect(V& v) {
        Collider::Reflect(v);
        v("radius", &CapsuleCollider::radius_);
        v("height", &CapsuleCollider::height_);
        v("direction", &CapsuleCollider::direction_);
    }

private:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    float radius_ = 0.5f;
    float height_ = 2.f;
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace gb::engine::physics
