/*
 * Reaches the transform through the owner, so needs GameObject's full type.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace gb::engine::scene {

Transform& Component::transform() const { return gameObject_->transform(); }

}  // namespace gb::engine::scene
