#pragma once
#include <glm/vec4.hpp>

#include "engine/scene/Behaviour.h"

namespace gb::engine::render {

// A scene's ambient light and fog. With fog on, distant surfaces fade into the fog colour
// between `fogStart` and `fogEnd` (linear, in view distance) and cameras that clear to a
// colour clear to the fog colour, so the horizon melts into it. The first enabled one of
// the loaded scenes applies.
class Lighting : public scene::Behaviour {
public:
    glm::vec4 ambientColor{0.42f, 0.45f, 0.52f, 1};
    bool fog = false;
    glm::vec4 fogColor{0.6f, 0.72f, 0.85f, 1};
    float fogStart = 20;
    float fogEnd = 80;

    template <class V>
    static void Reflect(V& v) {
        v("ambientColor", &Lighting::ambientColor);
        v("fog", &Lighting::fog);
        v("fogColor", &Lighting::fogColor);
        v("fogStart", &Lighting::fogStart);
        v("fogEnd", &Lighting::fogEnd);
    }
};

}  // namespace gb::engine::render
