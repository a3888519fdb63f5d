#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace gb::ui {

// Where the current level sits in the row of squares of the level progress bar: the arena
// pictures on either side and what each square shows. Levels repeat in cycles of the highest
// arena start number; the squares hold the levels from the left arena's start up to the right's.
struct LevelProgress {
    enum class SquareState { Prev, Current, Next };

    std::int32_t cyclePosition = 0;  // k: 0-based position of the level inside the cycle
    int leftArena = -1;              // index into the arenas given, -1 when there are none
    int rightArena = -1;
    std::int32_t totalAmount = 0;       // squares in use
    std::vector<SquareState> squares;   // one per square in use
    std::vector<std::int32_t> animals;  // one per square in use: the level whose crystal it shows, or 0

    // `arenaLevelNumbers`: the level number each arena starts at; `squareCount`: the squares the
    // bar has; `grantsCrystal(m)`: whether the level at 1-based position m grants an animal crystal.
    static LevelProgress Compute(std::int32_t levelNumber, const std::vector<std::int32_t>& arenaLevelNumbers,
                                 int squareCount, const std::function<bool(std::int32_t)>& grantsCrystal);
};

}  // namespace gb::ui
