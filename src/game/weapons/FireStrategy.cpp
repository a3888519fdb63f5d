/*
 * Keeps the reference object and reads its forward axis afresh per call, falling back to this
 * object's own transform.
 */
#include "game/weapons/FireStrategy.h"

#include "engine/scene/GameObject.h"

namespace gb::weapons {

void FireStrategy::Configure(engine::scene::GameObject& forwardReference) {
    forwardReference_ = &forwardReference;
}

glm::vec3 FireStrategy::Forward() const {
    auto* reference = forwardReference_.get();
    return (reference ? reference->transform() : transform()).forward();
}

}  // namespace gb::weapons
