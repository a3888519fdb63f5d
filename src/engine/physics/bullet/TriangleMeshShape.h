#pragma once
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/TriangleMesh.h"

namespace gb::engine::physics {

// The arrays a Bullet triangle mesh reads from; they live as long as the shape.
struct TriangleMeshArrays {
    TriangleMeshArrays(const TriangleMesh& mesh, const glm::vec3& scale);
    std::vector<btScalar> positions;  // x, y, z per vertex, scaled
    std::vector<int> indices;
    std::vector<btVector3> normals;  // per triangle, of the scaled triangle
    btTriangleIndexVertexArray array;
};

// A static triangle mesh shape that owns its triangles and knows which way each faces.
class TriangleMeshShape : private TriangleMeshArrays, public btBvhTriangleMeshShape {
public:
    TriangleMeshShape(const TriangleMesh& mesh, const glm::vec3& scale);
    // The unit normal of a triangle in the shape's space (zero for a degenerate or unknown one).
    btVector3 FrontNormal(int triangle) const;
};

}  // namespace gb::engine::physics
