#pragma once
#include <string>
#include <vector>

namespace gb::engine::physics {

// The settings asset "Settings/Layers": the names of the 32 physics layers (by index; an
// empty name leaves a layer unused) and the pairs of layers that never touch. Every other
// pair of layers collides.
//   { "layers": ["Default", "TransparentFX", "Ignore Raycast", "Ground"],
//     "ignoredCollisions": [["Bullet", "Bullet"], ["Bullet", "Mine"]] }
struct LayerSettings {
    std::vector<std::string> layers;
    std::vector<std::vector<std::string>> ignoredCollisions;

    template <class V>
    static void Reflect(V& v) {
        v("layers", &LayerSettings::layers);
        v("ignoredCollisions", &LayerSettings::ignoredCollisions);
    }
};

}  // namespace gb::engine::physics
