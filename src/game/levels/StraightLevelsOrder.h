#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/levels/OrderedLevel.h"

namespace gb::levels {

// Which level id a level number plays: the tutorial levels, then the main levels, then (past the
// main list) the last main level, a cycle from `CyclingStartNumber`, or random picks from
// `RandomStartNumber` on. Start numbers are 1-based positions in the main list.
struct StraightLevelsOrder {
    bool CyclingEnabled = false;
    std::int32_t CyclingStartNumber = 1;
    bool RandomEnabled = false;
    std::int32_t RandomStartNumber = 1;
    std::vector<std::string> TutorialLevelsOrder;
    std::vector<std::string> MainLevelsOrder;
    // Every number looked up in this run, so that a random pick stays the level's for the run.
    // Neither configured nor saved.
    std::unordered_map<std::int32_t, OrderedLevel> cache;

    // Throws for a number below 1, and for an order the number cannot be played from (no main
    // levels, a start number outside the main list): the order comes from configuration.
    OrderedLevel GetLevelOrder(std::int32_t levelNumber);

    template <class V>
    static void Reflect(V& v) {
        v("CyclingEnabled", &StraightLevelsOrder::CyclingEnabled);
        v("CyclingStartNumber", &StraightLevelsOrder::CyclingStartNumber);
        v("RandomEnabled", &StraightLevelsOrder::RandomEnabled);
        v("RandomStartNumber", &StraightLevelsOrder::RandomStartNumber);
        v("TutorialLevelsOrder", &StraightLevelsOrder::TutorialLevelsOrder);
        v("MainLevelsOrder", &StraightLevelsOrder::MainLevelsOrder);
    }
};

}  // namespace gb::levels
