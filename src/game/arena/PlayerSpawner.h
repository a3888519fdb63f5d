#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::arena {

// Where the player's car starts in an arena, facing along the object's forward axis.
class PlayerSpawner : public engine::scene::Behaviour {};

}  // namespace gb::arena
