#pragma once
#include <string>

namespace gb::levels {

// One level of the configured list: its unique id and the arena it is played in.
struct LevelConfig {
    std::string LevelId;
    std::string AreaId;
    // Overwritten from the level order whenever the level is built.
    bool IsTutorial = false;

    template <class V>
    static void Reflect(V& v) {
        v("LevelId", &LevelConfig::LevelId);
        v("AreaId", &LevelConfig::AreaId);
        v("IsTutorial", &LevelConfig::IsTutorial);
    }
};

}  // namespace gb::levels
