/*
 * Copies a mesh into flat scaled arrays, computes one facing normal per triangle for FrontNormal
 * to look up, and hands the arrays to Bullet as the source of its collision tree.
 */
#include "engine/physics/bullet/TriangleMeshShape.h"

namespace gb::engine::physics {

TriangleMeshArrays::TriangleMeshArrays(const TriangleMesh& mesh, const glm::vec3& scale) {
    positions.reserve(mesh.vertices().size() * 3);
    for (const glm::vec3& v : mesh.vertices()) {
        positions.push_back(v.x * scale.x);
        positions.push_back(v.y * scale.y);
        positions.push_back(v.z * scale.z);
    }
    indices.assign(mesh.triangles().begin(), mesh.triangles().end());
    normals.reserve(mesh.triangleCount());
    auto corner = [&](std::size_t index) {
        const btScalar* p = &positions[index * 3];
        return btVector3(p[0], p[1], p[2]);
    };
    for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
        btVector3 a = corner(mesh.triangles()[t * 3]);
        btVector3 b = corner(mesh.triangles()[t * 3 + 1]);
        btVector3 c = corner(mesh.triangles()[t * 3 + 2]);
        // Corner order sets the facing: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), so the front is
        // the side from which the corners run counterclockwise.
        btVector3 n = (b - a).cross(c - a);
        // Collapsed triangles would be divided by a length near zero. They still push an entry,
        // which keeps the normals lined up with the triangle numbers.
        normals.push_back(n.length2() > SIMD_EPSILON * SIMD_EPSILON ? n.normalized() : btVector3(0, 0, 0));
    }
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh.triangleCount());
    // Bullet keeps these pointers instead of copying the data, so positions and indices must not
    // be resized after this.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(mesh.vertices().size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions.data());
    part.m_vertexStride = 3 * sizeof(btScalar);
    array.addIndexedMesh(part, PHY_INTEGER);
}

// The arrays are the first base, so they are filled before Bullet builds its tree from them and
// are destroyed after it.
TriangleMeshShape::TriangleMeshShape(const TriangleMesh& mesh, const glm::vec3& scale)
    : TriangleMeshArrays(mesh, scale), btBvhTriangleMeshShape(&array, true) {}

btVector3 TriangleMeshShape::FrontNormal(int triangle) const {
    if (triangle < 0 || static_cast<std::size_t>(triangle) >= normals.size()) return {0, 0, 0};
    return normals[static_cast<std::size_t>(triangle)];
}

}  // namespace gb::engine::physics
