#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
