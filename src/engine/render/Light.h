#pragma once
#include <glm/vec4.hpp>

#include "engine/scene/Behaviour.h"

namespace gb::engine::render {

// The sun: a directional light shining along its object's forward axis. The first
// enabled one of the loaded scenes lights the world.
class Light : public scene::Behaviour {
public:
    glm::vec4 color{1, 0.96f, 0.9f, 1};
    float intensity = 1;

    template <class V>
    static void Reflect(V& v) {
        v("color", &Light::color);
        v("intensity", &Light::intensity);
    }
};

}  // namespace gb::engine::render
