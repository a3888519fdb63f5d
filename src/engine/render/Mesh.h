#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Bounds.h"

namespace gb::engine::render {

// One corner of a triangle: flat shading gives every triangle its own three corners, so
// the normal is the face's.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    std::uint8_t color[4];  // RGBA, 0..255
    glm::vec2 uv;
};

// Triangles in model space (counter-clockwise front faces), with their bounds. Every mesh
// has an id of its own, so that GPU copies can be matched to it without trusting addresses.
class Mesh {
public:
    Mesh();

    std::uint64_t id() const { return id_; }
    // Counts the changes to the triangles, so that a copy on the GPU knows when it is stale.
    std::uint64_t revision() const { return revision_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    std::size_t triangleCount() const { return vertices_.size() / 3; }
    const Bounds& bounds() const { return bounds_; }

    // Appends a triangle with the face normal of a, b, c; degenerate triangles are dropped.
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color,
                     const glm::vec2& uvA = {}, const glm::vec2& uvB = {}, const glm::vec2& uvC = {});
    // Appends every triangle of `other`, carried by `matrix`.
    void Append(const Mesh& other, const glm::mat4& matrix);
    // Drops every triangle and keeps the storage, for a mesh rebuilt in place.
    void Clear();

private:
    void Grow(const glm::vec3& point);

    std::uint64_t id_;
    std::uint64_t revision_ = 0;
    std::vector<Vertex> vertices_;
    Bounds bounds_;
};

}  // namespace gb::engine::render
