#pragma once
#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"
#include "engine/render/ModelDescription.h"

namespace gb::engine::render {

// Turns primitive descriptions into flat-shaded triangle meshes.
class MeshBuilder {
public:
    static constexpr int kMinSegments = 3;
    static constexpr int kMaxSegments = 256;
    static constexpr int kMinRings = 2;
    static constexpr int kMaxRings = 128;

    // The whole model; throws FormatError naming the model and the part for a description
    // no mesh can be made of (sizes that are not positive, too few or too many segments).
    static std::shared_ptr<Mesh> Build(const ModelDescription& model, std::string_view name);
    // One primitive in its own space (position, rotation and scale of the part ignored).
    static void AddPrimitive(Mesh& mesh, const ModelPart& part);
};

}  // namespace gb::engine::render
