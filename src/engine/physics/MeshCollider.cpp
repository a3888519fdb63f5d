/*
 * Supplies a static collider's triangles, from code or from a model. The setters only store values
 * and report the change; loading waits until mesh is called, by CreateShape or from outside. The
 * last model result is cached under its name and inverted flag.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/bullet/TriangleMeshShape.h"

namespace gb::engine::physics {

void MeshCollider::SetModel(std::string model) {
    model_ = std::move(model);
    ShapeChanged();
}

void MeshCollider::SetInverted(bool inverted) {
    inverted_ = inverted;
    ShapeChanged();
}

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    meshFromCode_ = std::move(mesh);
    ShapeChanged();
}

std::shared_ptr<const TriangleMesh> MeshCollider::mesh() const {
    if (meshFromCode_) return meshFromCode_;
    if (model_.empty()) return nullptr;
    if (loadedModel_ != model_ || loadedInverted_ != inverted_) {
        // The key is stored before loading, so a model that gave no mesh is not tried again until
        // the name or the flag changes.
        loadedModel_ = model_;
        loadedInverted_ = inverted_;
        modelMesh_ = TriangleMesh::FromModel(model_);
        // Inverting makes a new mesh and leaves the one FromModel returned as it was.
        if (modelMesh_ && inverted_) modelMesh_ = std::make_shared<const TriangleMesh>(modelMesh_->Inverted());
    }
    return modelMesh_;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale) const {
    auto triangles = mesh();
    if (!triangles || triangles->empty()) return nullptr;
    return std::make_unique<TriangleMeshShape>(*triangles, scale);
}

}  // namespace gb::engine::physics
