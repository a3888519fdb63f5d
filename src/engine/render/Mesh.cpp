/*
 * Builds flat-shaded triangle lists. AddTriangle derives the face normal and Append carries
 * another mesh over through a matrix; both hand each point to Grow before storing it, which
 * updates the bounds and the revision.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include "engine/render/ColorBytes.h"

namespace gb::engine::render {
namespace {
// Atomic, so meshes constructed on several threads draw different numbers.
std::atomic<std::uint64_t> g_nextMeshId{1};
}  // namespace

Mesh::Mesh() : id_(g_nextMeshId++) {}

void Mesh::Clear() {
    vertices_.clear();
    bounds_ = {};
    ++revision_;
}

// Must run before the point is pushed: an empty list means the bounds start at this point instead
// of being stretched from their default.
void Mesh::Grow(const glm::vec3& point) {
    ++revision_;
    if (vertices_.empty()) {
        bounds_ = Bounds{point, glm::vec3(0)};
    } else {
        bounds_.Encapsulate(point);
    }
}

void Mesh::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color,
                       const glm::vec2& uvA, const glm::vec2& uvB, const glm::vec2& uvC) {
    glm::vec3 cross = glm::cross(b - a, c - a);
    float length = glm::length(cross);
    // The length is twice the triangle's area. The negated test also drops NaN, which fails every
    // comparison.
    if (!(length > 1e-12f)) return;
    glm::vec3 normal = cross / length;
    Vertex v{};
    v.normal = normal;
    v.color[0] = ToByte(color.r);
    v.color[1] = ToByte(color.g);
    v.color[2] = ToByte(color.b);
    v.color[3] = ToByte(color.a);
    const glm::vec3* corners[] = {&a, &b, &c};
    const glm::vec2* uvs[] = {&uvA, &uvB, &uvC};
    for (int i = 0; i < 3; ++i) {
        Grow(*corners[i]);
        v.position = *corners[i];
        v.uv = *uvs[i];
        vertices_.push_back(v);
    }
}

void Mesh::Append(const Mesh& other, const glm::mat4& matrix) {
    // The inverse transpose keeps normals perpendicular under uneven scaling; it needs an
    // invertible matrix, so no axis may be scaled to zero.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // A mirroring matrix turns the winding around; swap two corners to keep the front faces.
    bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    // `other` must be a different mesh, or the list would grow as fast as the loop advances.
    for (std::size_t i = 0; i + 2 < other.vertices_.size(); i += 3) {
        Vertex tri[3] = {other.vertices_[i], other.vertices_[i + 1], other.vertices_[i + 2]};
        if (mirrored) std::swap(tri[1], tri[2]);
        for (auto& v : tri) {
            v.position = glm::vec3(matrix * glm::vec4(v.position, 1));
            v.normal = glm::normalize(normalMatrix * v.normal);
            Grow(v.position);
            vertices_.push_back(v);
        }
    }
}

}  // namespace gb::engine::render
