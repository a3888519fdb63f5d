#pragma once

namespace gb::levels {

// The level flow's waits, in seconds: after a won level, after a lost one, and at the end of
// any level.
struct LevelSettings {
    float LevelEndDelay = 0;
    float LevelFailDelay = 0;
    float LevelCompleteDelay = 0;

    template <class V>
    static void Reflect(V& v) {
        v("LevelEndDelay", &LevelSettings::LevelEndDelay);
        v("LevelFailDelay", &LevelSettings::LevelFailDelay);
        v("LevelCompleteDelay", &LevelSettings::LevelCompleteDelay);
    }
};

}  // namespace gb::levels
