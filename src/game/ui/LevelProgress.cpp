/*
 * Turns a level number and the arenas' start levels into square states and crystal levels. The
 * level is wrapped into a cycle, two searches pick the arenas, and their start numbers give the
 * count of squares to fill.
 */
#include "game/ui/LevelProgress.h"

#include <algorithm>
#include <cstdlib>

namespace gb::ui {

LevelProgress LevelProgress::Compute(std::int32_t levelNumber, const std::vector<std::int32_t>& arenaLevelNumbers,
                                     int squareCount, const std::function<bool(std::int32_t)>& grantsCrystal) {
    LevelProgress out;
    const std::int32_t highest =
        arenaLevelNumbers.empty() ? 0 : *std::max_element(arenaLevelNumbers.begin(), arenaLevelNumbers.end());
    // With starts 1, 6 and 11, level 12 gives 11 % 11 = 0, the same position as level 1.
    const std::int32_t k = highest > 0 ? (levelNumber - 1) % highest : levelNumber - 1;
    out.cyclePosition = k;
    if (arenaLevelNumbers.empty()) return out;

    // The first arena starting at one of the levels x + 1 ... x + squares + 1, else the first.
    auto prevArena = [&](std::int32_t x) {
        for (std::int32_t i = x; i <= x + squareCount; ++i)
            for (std::size_t a = 0; a < arenaLevelNumbers.size(); ++a)
                if (arenaLevelNumbers[a] == i + 1) return static_cast<int>(a);
        return 0;
    };
    out.leftArena = prevArena(k);
    // With those starts and five squares, level 3 has k = 2. The first search tries 3 to 8 and
    // meets 6, the second tries 7 to 12 and meets 11, so five squares are used.
    const std::int32_t p = arenaLevelNumbers[out.leftArena];
    out.rightArena = prevArena(p);
    const std::int32_t n = arenaLevelNumbers[out.rightArena];
    // Never more squares than the bar has, nor fewer than none.
    out.totalAmount = std::clamp(n >= p ? n - p : n, 0, std::max(squareCount, 0));

    for (std::int32_t j = 0; j < out.totalAmount; ++j) {
        // In the same example the squares stand for positions 1 to 5, so square 1 is the current
        // one.
        const std::int32_t q = p - out.totalAmount + j;
        out.squares.push_back(q == k ? SquareState::Current : q < k ? SquareState::Prev : SquareState::Next);
    }
    out.animals.assign(out.totalAmount, 0);
    // Animals begin at the current square, here 5 - |6 - 1 - 2| - 1 = 1, and earlier squares keep
    // 0. The level counted from there is not wrapped into the cycle.
    const std::int32_t first = std::max(0, out.totalAmount - std::abs(p - 1 - k) - 1);
    for (std::int32_t square = first, level = levelNumber; square < out.totalAmount; ++square, ++level)
        if (grantsCrystal && grantsCrystal(level)) out.animals[square] = level;
    return out;
}

}  // namespace gb::ui
