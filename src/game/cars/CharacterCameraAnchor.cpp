/*
 * Resets the anchor's world rotation to identity (w comes first) every late update.
 */
#include "game/cars/CharacterCameraAnchor.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Transform.h"

namespace gb::cars {

void CharacterCameraAnchor::LateUpdate() {
    transform().SetRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace gb::cars
