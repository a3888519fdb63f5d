#pragma once
#include <vector>

#include "engine/render/ModelPart.h"

namespace gb::engine::render {

// A model as its JSON under assets/Models/ describes it: primitives with their colours.
//   { "parts": [ { "shape": "Box", "size": [2, 0.5, 3], "color": [0.9, 0.2, 0.1, 1] },
//                { "shape": "Cylinder", "radius": 0.4, "height": 0.3, "rotation": [0, 0, 90] } ] }
struct ModelDescription {
    std::vector<ModelPart> parts;

    template <class V>
    static void Reflect(V& v) {
        v("parts", &ModelDescription::parts);
    }
};

}  // namespace gb::engine::render
