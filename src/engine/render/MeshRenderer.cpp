#include "engine/render/MeshRenderer.h"

#include "engine/render/Models.h"
#include "engine/scene/GameObject.h"

namespace gb::engine::render {

std::shared_ptr<const Mesh> MeshRenderer::sharedMesh() const {
    // The model field may change at any time; the mesh follows it on the next look.
    if (!meshFromCode_ && loadedModel_ != model) {
        loadedModel_ = model;
        mesh_ = model.empty() ? nullptr : Models::Load(model);
    }
    return mesh_;
}

const Mesh* MeshRenderer::mesh() const {
    return sharedMesh().get();
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    meshFromCode_ = mesh_ != nullptr;
    if (!meshFromCode_) loadedModel_.clear();
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    if (!m) return Bounds{transform().position(), glm::vec3(0)};
    return m->bounds().Transformed(transform().localToWorldMatrix());
}

}  // namespace gb::engine::render
