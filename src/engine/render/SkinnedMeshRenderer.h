#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace gb::engine::render {

// One way a skinned mesh can deform: the same model with its vertices moved. Its model must
// have the base model's triangles in the same order.
struct BlendShape {
    std::string name;
    std::string model;  // "Models/<Name>", the shape at full weight

    template <class V>
    static void Reflect(V& v) {
        v("name", &BlendShape::name);
        v("model", &BlendShape::model);
    }
};

// A mesh renderer whose mesh deforms by weighted blend shapes: every vertex moves from the
// base model toward each shape by weight / kMaxWeight of the way (weights add up, faces keep
// flat normals). The drawn mesh is rebuilt only when a weight changes.
//   { "type": "SkinnedMeshRenderer", "model": "Models/Tongue",
//     "blendShapes": [ { "name": "Stretch", "model": "Models/TongueStretched" } ] }
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr float kMaxWeight = 100;

    std::vector<BlendShape> blendShapes;

    template <class V>
    static void Reflect(V& v) {
        MeshRenderer::Reflect(v);
        v("blendShapes", &SkinnedMeshRenderer::blendShapes);
    }

    int blendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    // The index of the named shape, or -1.
    int GetBlendShapeIndex(const std::string& name) const;
    // An index out of range is an ArgumentError and changes nothing.
    float GetBlendShapeWeight(int index);
    void SetBlendShapeWeight(int index, float weight);

    // Model-space bounds that hold the mesh at every weight from 0 to kMaxWeight of each
    // shape (on its own); empty without a base model.
    Bounds localBounds();

    void Awake() override;

private:
    struct LoadedShape {
        std::string model;                 // the path it was loaded from
        std::shared_ptr<const Mesh> mesh;  // nullptr when missing or not matching the base
        float weight = 0;
    };
    // (Re)loads the meshes when the model or the shapes differ from those loaded; a reload starts
    // every weight at 0.
    void LoadShapes();
    bool ShapesLoaded() const;
    void Rebuild();

    std::string loadedModel_;
    std::shared_ptr<const Mesh> base_;
    std::vector<LoadedShape> shapes_;
    bool loaded_ = false;
    // The blended mesh and its positions, rebuilt in place as weights change: a stretching
    // tongue allocates nothing step after step.
    std::shared_ptr<Mesh> blended_;
    std::vector<glm::vec3> positions_;
};

}  // namespace gb::engine::render
