#pragma once
#include "game/tools/InlineList.h"

namespace gb::cars {
class CharacterView;
}

namespace gb::spawning {

// A battle's cars as a short list held inline. Handing one out allocates nothing, which
// matters to those who ask for the living cars every physics step (the arena's bounds, homing
// bullets) or every tenth of a second per bot. Its capacity is more than any arena places;
// the battle benchmark fights with 32.
using CarList = tools::InlineList<cars::CharacterView*, 32>;

}  // namespace gb::spawning
