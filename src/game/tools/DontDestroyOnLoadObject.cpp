#include "game/tools/DontDestroyOnLoadObject.h"

#include "engine/scene/World.h"

namespace gb::tools {

void DontDestroyOnLoadObject::Awake() { engine::scene::World::Current().DontDestroyOnLoad(gameObject()); }

}  // namespace gb::tools
