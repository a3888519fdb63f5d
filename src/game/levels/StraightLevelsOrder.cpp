/*
 * Lays the tutorial list and the main list end to end and turns a level number into an id from
 * them. A number beyond both goes to MainIndexPastTheList, where StartIndex checks the configured
 * start number, so a bad one raises no error while play stays within the lists. Each result is
 * cached, and a later lookup of that number skips the choice.
 */
#include "game/levels/StraightLevelsOrder.h"

#include "engine/core/Error.h"
#include "engine/core/Random.h"

namespace gb::levels {
namespace {

// The 0-based index of a 1-based start position, which must lie within the main list.
std::size_t StartIndex(const char* name, std::int32_t startNumber, std::size_t mainCount) {
    // The test for values below 1 comes first, because a negative number cast to size_t would turn
    // into a huge one.
    if (startNumber < 1 || static_cast<std::size_t>(startNumber) > mainCount)
        throw InvalidOperationError(std::string(name) + " " + std::to_string(startNumber) +
                                    " is outside the main levels (1 to " + std::to_string(mainCount) + ")");
    return static_cast<std::size_t>(startNumber - 1);
}

// Which main level a number past the end of the main list plays; `position` counts from the
// first main level.
std::size_t MainIndexPastTheList(const StraightLevelsOrder& order, std::size_t position) {
    const std::size_t mainCount = order.MainLevelsOrder.size();
    // RandomEnabled counts only while CyclingEnabled is on; with cycling off the last main level
    // repeats.
    if (!order.CyclingEnabled) return mainCount - 1;
    if (order.RandomEnabled) {
        const std::size_t first = StartIndex("RandomStartNumber", order.RandomStartNumber, mainCount);
        return static_cast<std::size_t>(
            engine::core::Random::Range(static_cast<std::int32_t>(first), static_cast<std::int32_t>(mainCount)));
    }
    const std::size_t first = StartIndex("CyclingStartNumber", order.CyclingStartNumber, mainCount);
    // With 5 main levels and CyclingStartNumber 3, first is 2, so positions 5, 6, 7, 8 play
    // indices 2, 3, 4, 2. StartIndex keeps first below mainCount, so the divisor is at least 1.
    return first + (position - mainCount) % (mainCount - first);
}

}  // namespace

OrderedLevel StraightLevelsOrder::GetLevelOrder(std::int32_t levelNumber) {
    if (auto cached = cache.find(levelNumber); cached != cache.end()) return cached->second;
    if (levelNumber < 1) throw ArgumentError("Level numbers start at 1, not " + std::to_string(levelNumber));

    const auto index = static_cast<std::size_t>(levelNumber - 1);
    OrderedLevel ordered;
    if (index < TutorialLevelsOrder.size()) {
        ordered = OrderedLevel{TutorialLevelsOrder[index], true};
    } else {
        if (MainLevelsOrder.empty())
            throw InvalidOperationError("Level " + std::to_string(levelNumber) +
                                        " follows the tutorial levels, but there are no main levels");
        const std::size_t position = index - TutorialLevelsOrder.size();
        const std::size_t mainIndex =
            position < MainLevelsOrder.size() ? position : MainIndexPastTheList(*this, position);
        ordered = OrderedLevel{MainLevelsOrder[mainIndex], false};
    }
    // Reached only on success: a lookup that throws leaves no entry behind.
    cache.emplace(levelNumber, ordered);
    return ordered;
}

}  // namespace gb::levels
