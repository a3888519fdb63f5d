#pragma once
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace gb::engine::render {

// Draws a model's mesh with this renderer's own material.
//   { "type": "MeshRenderer", "model": "Models/Ground", "material": { "color": [1, 1, 1, 1] } }
class MeshRenderer : public Renderer {
public:
    std::string model;  // resource path under assets/, "Models/<Name>"
    Material material;
    // A shadow laid under an object rather than a thing of its own: left out when the
    // renderer's quality switches shadows off.
    bool contactShadow = false;

    template <class V>
    static void Reflect(V& v) {
        v("model", &MeshRenderer::model);
        v("material", &MeshRenderer::material);
        v("contactShadow", &MeshRenderer::contactShadow);
    }

    // The mesh to draw: one set in code, else the model's; nullptr when there is none.
    const Mesh* mesh() const;
    std::shared_ptr<const Mesh> sharedMesh() const;
    // A mesh made in code; it replaces the model until another is set.
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    // World-space bounds of the mesh; an empty box at the object's position without one.
    Bounds bounds() const override;

private:
    mutable std::shared_ptr<const Mesh> mesh_;
    mutable std::string loadedModel_;
    bool meshFromCode_ = false;
};

}  // namespace gb::engine::render
