#include "game/attacks/SingleSphereLocator.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace gb::attacks {

engine::physics::Collider* SingleSphereLocator::GetCollider() {
    int count = engine::physics::PhysicsWorld::Current().OverlapSphere(transform().position(), radius, found_, mask);
    return count > 0 ? found_[0] : nullptr;
}

}  // namespace gb::attacks
