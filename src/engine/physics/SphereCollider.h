#pragma once
#include "engine/physics/Collider.h"

namespace gb::engine::physics {

// A sphere; a non-uniform scale uses its largest axis.
//   { "type": "SphereCollider", "radius": 0.25, "isTrigger": true }
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    // Throws ArgumentError for a negative or non-finite radius.
    void SetRadius(float radius);

    template <class V>
    static void Reflect(V& v) {
        Collider::Reflect(v);
        v("radius", &SphereCollider::radius_);
    }

private:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    float radius_ = 0.5f;
};

}  // namespace gb::engine::physics
