#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::arena {

// Turns the mesh collider on its object inside out on its first frame, so that a ring
// wall built from a model's outer faces holds the cars in. The collider's own `inverted`
// option is then left off: the two would cancel out.
class InvertedMeshCollider : public engine::scene::Behaviour {
public:
    void Start() override;
};

}  // namespace gb::arena
