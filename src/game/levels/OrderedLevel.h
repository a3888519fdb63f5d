#pragma once
#include <string>

namespace gb::levels {

// What a level number means in the level order: which level id, and whether it is a tutorial.
struct OrderedLevel {
    std::string LevelId;
    bool IsTutorial = false;
};

}  // namespace gb::levels
