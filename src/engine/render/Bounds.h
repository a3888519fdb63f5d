#pragma once
#include <glm/glm.hpp>

namespace gb::engine::render {

// An axis-aligned box by centre and size; the default box is empty, at the origin.
struct Bounds {
    glm::vec3 center{0};
    glm::vec3 size{0};

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) { return {(min + max) * 0.5f, max - min}; }
    glm::vec3 min() const { return center - size * 0.5f; }
    glm::vec3 max() const { return center + size * 0.5f; }
    glm::vec3 extents() const { return size * 0.5f; }

    // Grows to hold the point or the other box.
    void Encapsulate(const glm::vec3& point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }

    // The axis-aligned box around this box carried by `matrix`.
    Bounds Transformed(const glm::mat4& matrix) const {
        glm::vec3 c = glm::vec3(matrix * glm::vec4(center, 1));
        glm::vec3 e = extents();
        glm::vec3 half{0};
        for (int axis = 0; axis < 3; ++axis) half += glm::abs(glm::vec3(matrix[axis]) * e[axis]);
        return {c, half * 2.f};
    }
};

}  // namespace gb::engine::render
