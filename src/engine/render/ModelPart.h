#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/EnumNames.h"

namespace gb::engine::render {

enum class PrimitiveShape { Box, Cylinder, Sphere, Capsule, Disc, Cone };
GB_ENUM_NAMES(PrimitiveShape, Box, Cylinder, Sphere, Capsule, Disc, Cone)

// One primitive of a model, placed in the model's space. Round shapes stand on the Y
// axis and are centred on their position: a cylinder, capsule or cone spans `height`
// (the capsule's caps included, the cone's apex on top), a disc lies in the XZ plane
// facing up.
struct ModelPart {
    std::string name;
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec3 position{0};
    glm::vec3 rotation{0};  // Euler degrees, as transforms take them
    glm::vec3 scale{1};
    glm::vec4 color{1};
    glm::vec3 size{1};  // boxes
    float radius = 0.5f;
    float height = 1.f;
    int segments = 24;  // around the Y axis
    int rings = 12;     // from pole to pole (spheres, capsule caps)

    template <class V>
    static void Reflect(V& v) {
        v("name", &ModelPart::name);
        v("shape", &ModelPart::shape);
        v("position", &ModelPart::position);
        v("rotation", &ModelPart::rotation);
        v("scale", &ModelPart::scale);
        v("color", &ModelPart::color);
        v("size", &ModelPart::size);
        v("radius", &ModelPart::radius);
        v("height", &ModelPart::height);
        v("segments", &ModelPart::segments);
        v("rings", &ModelPart::rings);
    }
};

}  // namespace gb::engine::render
