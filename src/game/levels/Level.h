#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Template.h"
#include "game/levels/LevelConfig.h"

namespace gb::levels {

// One playable level: its number (from 1), its configuration and the arena template it is fought
// in. A new Level is built for each request.
struct Level {
    std::int32_t LevelNumber = 0;
    LevelConfig Config;
    std::shared_ptr<const engine::scene::Template> AreaPrefab;
};

}  // namespace gb::levels
