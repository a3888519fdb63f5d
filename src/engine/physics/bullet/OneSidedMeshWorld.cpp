/*
 * Lets Bullet find contacts as usual, then edits the resulting manifolds in place. For each
 * contact that involves a mesh it compares the contact normal with the facing of the triangle
 * touched, and removes the point if the two disagree. This happens inside the detection step, so
 * the solver that follows does not push on a removed point.
 */
#include "engine/physics/bullet/OneSidedMeshWorld.h"

#include "engine/physics/bullet/TriangleMeshShape.h"

namespace gb::engine::physics {
namespace {

const TriangleMeshShape* MeshOf(const btCollisionObject* object) {
    const btCollisionShape* shape = object->getCollisionShape();
    // Every triangle mesh in this world is ours.
    return shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE ? static_cast<const TriangleMeshShape*>(shape)
                                                                  : nullptr;
}

}  // namespace

void OneSidedMeshWorld::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    btDispatcher* dispatcher = getDispatcher();
    for (int m = 0; m < dispatcher->getNumManifolds(); ++m) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const TriangleMeshShape* mesh0 = MeshOf(manifold->getBody0());
        const TriangleMeshShape* mesh1 = MeshOf(manifold->getBody1());
        if (!mesh0 && !mesh1) continue;
        const bool meshIsBody1 = mesh1 != nullptr;
        const btCollisionObject* meshObject = meshIsBody1 ? manifold->getBody1() : manifold->getBody0();
        const TriangleMeshShape* mesh = meshIsBody1 ? mesh1 : mesh0;
        // Runs backward because removing a point moves the last one into its slot: with four
        // points, dropping 1 puts point 3 there, which has already been tested.
        for (int p = manifold->getNumContacts() - 1; p >= 0; --p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            int triangle = meshIsBody1 ? point.m_index1 : point.m_index0;
            // The contact normal points from body 1 toward body 0; turn it to point away from the mesh.
            btVector3 awayFromMesh = meshIsBody1 ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            // The stored normal already includes the mesh scale, so rotation alone brings it to
            // world space.
            btVector3 front = meshObject->getWorldTransform().getBasis() * mesh->FrontNormal(triangle);
            // A degenerate or unknown triangle has a zero normal, which gives a dot of 0, so its
            // contact stays.
            if (front.dot(awayFromMesh) < 0) manifold->removeContactPoint(p);
        }
    }
}

}  // namespace gb::engine::physics
