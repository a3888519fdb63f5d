#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace gb::engine::render {
class Mesh;
}

namespace gb::engine::physics {

// Triangles for a mesh collider: shared corner positions and three indices per triangle.
// A triangle faces the side from which its corners run counter-clockwise; its normal
// points there, and only from that side does it push or get hit.
class TriangleMesh {
public:
    TriangleMesh() = default;
    // Throws ArgumentError for an index count that is not a multiple of three, an index past
    // the vertices, or a vertex that is not finite.
    TriangleMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> triangles);

    // The triangles of a model under assets/Models ("Models/ArenaWall"), corners shared where
    // they coincide; nullptr when the model is missing or invalid (its error is logged).
    static std::shared_ptr<const TriangleMesh> FromModel(std::string_view path);
    static TriangleMesh FromMesh(const render::Mesh& mesh);

    // The same vertices with the triangle index list reversed, so every triangle faces the
    // other way and every normal is negated: a ring wall then holds things inside.
    TriangleMesh Inverted() const;

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    std::size_t triangleCount() const { return triangles_.size() / 3; }
    bool empty() const { return triangles_.empty(); }
    // The unit normal of a triangle (zero for a degenerate one).
    glm::vec3 Normal(std::size_t triangle) const;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace gb::engine::physics
