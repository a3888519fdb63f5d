/*
 * Checks, builds and flips the indexed triangles that mesh colliders use. Both ways in from a
 * render mesh end in the checking constructor, so later code can index vertices_ through
 * triangles_ without testing again.
 */
#include "engine/physics/TriangleMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Error.h"
#include "engine/render/Mesh.h"
#include "engine/render/Models.h"

namespace gb::engine::physics {

TriangleMesh::TriangleMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> triangles)
    : vertices_(std::move(vertices)), triangles_(std::move(triangles)) {
    if (triangles_.size() % 3 != 0)
        throw ArgumentError("A triangle mesh needs three indices per triangle, not " +
                            std::to_string(triangles_.size()));
    // Keeps every vertex index within a signed 32-bit integer.
    if (vertices_.size() > 0x7FFFFFFFu) throw ArgumentError("A triangle mesh has too many vertices");
    for (std::uint32_t index : triangles_)
        if (index >= vertices_.size())
            throw ArgumentError("Triangle index " + std::to_string(index) + " is past the " +
                                std::to_string(vertices_.size()) + " vertices");
    for (const glm::vec3& v : vertices_)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            throw ArgumentError("A triangle mesh vertex is not finite");
}

std::shared_ptr<const TriangleMesh> TriangleMesh::FromModel(std::string_view path) {
    auto mesh = render::Models::Load(path);
    return mesh ? std::make_shared<const TriangleMesh>(FromMesh(*mesh)) : nullptr;
}

TriangleMesh TriangleMesh::FromMesh(const render::Mesh& mesh) {
    // The renderer gives every triangle its own corners; colliders share the coinciding ones.
    std::map<std::array<float, 3>, std::uint32_t> shared;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    triangles.reserve(mesh.vertices().size());
    for (const render::Vertex& corner : mesh.vertices()) {
        const glm::vec3& p = corner.position;
        // The size passed in is the index this corner gets if it is new; a known position returns
        // its earlier index. Corners A B C, C B D give four vertices and indices 0 1 2 2 1 3. Only
        // exactly equal coordinates are joined.
        auto [it, added] = shared.try_emplace({p.x, p.y, p.z}, static_cast<std::uint32_t>(vertices.size()));
        if (added) vertices.push_back(p);
        triangles.push_back(it->second);
    }
    return TriangleMesh(std::move(vertices), std::move(triangles));
}

TriangleMesh TriangleMesh::Inverted() const {
    TriangleMesh inverted = *this;
    // Reversing the whole list also reverses the triangle order: 0 1 2, 3 4 5 becomes 5 4 3, 2 1
    // 0, so triangle t ends up at count - 1 - t.
    std::reverse(inverted.triangles_.begin(), inverted.triangles_.end());
    return inverted;
}

// The index is not checked and must be below triangleCount().
glm::vec3 TriangleMesh::Normal(std::size_t triangle) const {
    const glm::vec3& a = vertices_[triangles_[triangle * 3]];
    const glm::vec3& b = vertices_[triangles_[triangle * 3 + 1]];
    const glm::vec3& c = vertices_[triangles_[triangle * 3 + 2]];
    // Corners (0, 0, 0), (1, 0, 0), (0, 1, 0) give (0, 0, 1). The length is twice the area, so
    // slivers fall under the limit below.
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    return length > 1e-12f ? n / length : glm::vec3(0);
}

}  // namespace gb::engine::physics
