#pragma once
#include "engine/render/Bounds.h"
#include "engine/scene/Behaviour.h"

namespace gb::engine::render {

// Anything drawn in the world: meshes, particles, trails. Disabling it hides it; its
// world-space bounds serve culling and the tools that frame objects.
class Renderer : public scene::Behaviour {
public:
    virtual Bounds bounds() const = 0;
};

}  // namespace gb::engine::render
