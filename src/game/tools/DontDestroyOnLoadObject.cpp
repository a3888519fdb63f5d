/*
 * Hands the object to the world's keep-alive list as soon as it wakes.
 */
#include "game/tools/DontDestroyOnLoadObject.h"

#include "engine/scene/World.h"

namespace gb::tools {

void DontDestroyOnLoadObject::Awake() {
    gameObject().world().DontDestroyOnLoad(gameObject());
}

}  // namespace gb::tools
