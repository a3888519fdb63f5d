/*
 * Switches its own object off on waking.
 */
#include "game/tools/DisableOnPlayMode.h"

#include "engine/scene/GameObject.h"

namespace gb::tools {

void DisableOnPlayMode::Awake() { gameObject().SetActive(false); }

}  // namespace gb::tools
