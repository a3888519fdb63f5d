#pragma once
#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

namespace gb::engine::physics {

// A static triangle mesh: from a model the renderer also draws, or from triangles made in
// code (SetMesh, at any time). Triangles are one-sided: they push along their normals and
// let things pass from behind, so a ring wall made from a model's outside faces needs
// `inverted` to hold the cars in. It never becomes part of a moving body; it follows its
// object's transform when that moves.
//   { "type": "MeshCollider", "model": "Models/ArenaWall", "inverted": true }
class MeshCollider : public Collider {
public:
    const std::string& model() const { return model_; }
    void SetModel(std::string model);
    bool inverted() const { return inverted_; }
    // Whether the model's triangles are used turned around (see TriangleMesh::Inverted).
    void SetInverted(bool inverted);

    // The triangles in use: the ones set in code, else the model's (inverted when asked);
    // nullptr when there are none.
    std::shared_ptr<const TriangleMesh> mesh() const;
    // Uses these triangles, as they are, instead of the model's; nullptr goes back to the model.
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);

    template <class V>
    static void Reflect(V& v) {
        Collider::Reflect(v);
        v("model", &MeshCollider::model_);
        v("inverted", &MeshCollider::inverted_);
    }

private:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    bool CanJoinBody() const override { return false; }

    std::string model_;
    bool inverted_ = false;
    std::shared_ptr<const TriangleMesh> meshFromCode_;
    mutable std::shared_ptr<const TriangleMesh> modelMesh_;
    mutable std::string loadedModel_;
    mutable bool loadedInverted_ = false;
};

}  // namespace gb::engine::physics
