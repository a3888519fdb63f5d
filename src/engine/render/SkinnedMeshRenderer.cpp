/*
 * Deforms a mesh on the CPU by adding weighted vertex offsets to a base model. The public model
 * path and shape list are only a description: LoadShapes compares them with what was last loaded
 * and reloads on a difference, so the weight and bounds methods call it before touching the loaded
 * shapes. A changed weight then goes through Rebuild, which refills one reused mesh and hands it
 * to the base renderer.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/Models.h"
#include "engine/scene/GameObject.h"

namespace gb::engine::render {

namespace {

glm::vec4 ColorOf(const Vertex& vertex) {
    return glm::vec4(vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]) / 255.f;
}

}  // namespace

int SkinnedMeshRenderer::GetBlendShapeIndex(const std::string& name) const {
    for (int i = 0; i < blendShapeCount(); ++i)
        if (blendShapes[static_cast<std::size_t>(i)].name == name) return i;
    return -1;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) {
    LoadShapes();
    if (index < 0 || index >= blendShapeCount())
        throw ArgumentError("Blend shape index " + std::to_string(index) + " is out of range on '" +
                            gameObject().name() + "'");
    return shapes_[static_cast<std::size_t>(index)].weight;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // Loading first gives shapes_ one entry per blend shape, so the range check below also holds
    // for indexing it.
    LoadShapes();
    if (index < 0 || index >= blendShapeCount())
        throw ArgumentError("Blend shape index " + std::to_string(index) + " is out of range on '" +
                            gameObject().name() + "'");
    LoadedShape& shape = shapes_[static_cast<std::size_t>(index)];
    if (shape.weight == weight) return;
    shape.weight = weight;
    Rebuild();
}

Bounds SkinnedMeshRenderer::localBounds() {
    LoadShapes();
    if (!base_) return {};
    Bounds box = base_->bounds();
    // At weights from 0 to full a vertex stays on the segment between its base and target
    // positions, so boxes around both ends contain it.
    for (const LoadedShape& shape : shapes_)
        if (shape.mesh) box.Encapsulate(shape.mesh->bounds());
    return box;
}

void SkinnedMeshRenderer::Awake() {
    LoadShapes();
}

bool SkinnedMeshRenderer::ShapesLoaded() const {
    // Only paths and the count are compared, so renaming a shape keeps its weight, while changing
    // a path or reordering different models triggers a reload.
    if (!loaded_ || loadedModel_ != model || shapes_.size() != blendShapes.size()) return false;
    for (std::size_t i = 0; i < blendShapes.size(); ++i)
        if (shapes_[i].model != blendShapes[i].model) return false;
    return true;
}

void SkinnedMeshRenderer::LoadShapes() {
    if (ShapesLoaded()) return;
    // The mesh built for the old shapes goes with them.
    if (loaded_) SetMesh(nullptr);
    blended_.reset();
    loaded_ = true;
    loadedModel_ = model;
    base_ = model.empty() ? nullptr : Models::Load(model);
    shapes_.assign(blendShapes.size(), {});
    for (std::size_t i = 0; i < blendShapes.size(); ++i) {
        const BlendShape& shape = blendShapes[i];
        // Recorded even if loading fails, so ShapesLoaded does not retry and log the same error on
        // every call.
        shapes_[i].model = shape.model;
        auto mesh = shape.model.empty() ? nullptr : Models::Load(shape.model);
        // A shape that does not match the base vertex for vertex cannot deform it.
        if (!base_ || !mesh || mesh->vertices().size() != base_->vertices().size()) {
            core::Log::Error("Blend shape '" + shape.name + "' (" + shape.model + ") on '" + gameObject().name() +
                             "' does not match its model " + model + "; it is ignored");
            continue;
        }
        shapes_[i].mesh = std::move(mesh);
    }
}

void SkinnedMeshRenderer::Rebuild() {
    if (!base_) return;
    const auto& vertices = base_->vertices();
    std::vector<glm::vec3>& positions = positions_;
    positions.resize(vertices.size());
    for (std::size_t v = 0; v < vertices.size(); ++v) positions[v] = vertices[v].position;
    for (const LoadedShape& shape : shapes_) {
        if (!shape.mesh || shape.weight == 0) continue;
        // Weight 50 gives k = 0.5, so a vertex at x 2 with its target at 6 moves to 4. Nothing
        // clamps the weight: 150 overshoots to 8. Offsets are measured from the base, so the order
        // of the shapes does not matter.
        const float k = shape.weight / kMaxWeight;
        const auto& target = shape.mesh->vertices();
        for (std::size_t v = 0; v < vertices.size(); ++v)
            positions[v] += (target[v].position - vertices[v].position) * k;
    }
    if (blended_) {
        blended_->Clear();
    } else {
        blended_ = std::make_shared<Mesh>();
    }
    // Vertices come in threes, one triangle each, and the whole face takes the colour of its first
    // vertex.
    for (std::size_t v = 0; v + 2 < vertices.size(); v += 3)
        blended_->AddTriangle(positions[v], positions[v + 1], positions[v + 2], ColorOf(vertices[v]), vertices[v].uv,
                              vertices[v + 1].uv, vertices[v + 2].uv);
    if (mesh() != blended_.get()) SetMesh(blended_);
}

}  // namespace gb::engine::render
