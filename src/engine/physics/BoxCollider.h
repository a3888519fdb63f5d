#pragma once
#include "engine/physics/Collider.h"

namespace gb::engine::physics {

// An oriented box of `size` (full edge lengths) around its centre.
//   { "type": "BoxCollider", "size": [1.2, 0.6, 2], "center": [0, 0.3, 0] }
class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return size_; }
    // Throws ArgumentError for a negative or non-finite edge.
    void SetSize(const glm::vec3& size);

    template <class V>
    static void Reflect(V& v) {
        Collider::Reflect(v);
        v("size", &BoxCollider::size_);
    }

private:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    bool ResizeShape(btCollisionShape& shape, const glm::vec3& scale) const override;
    glm::vec3 size_{1};
};

}  // namespace gb::engine::physics
