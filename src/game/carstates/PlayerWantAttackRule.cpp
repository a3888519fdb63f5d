/*
 * Holds while an input provider is set and reports a release; with none set it stays invalid.
 */
#include "game/carstates/PlayerWantAttackRule.h"

#include "game/movement/PlayerInputProvider.h"

namespace gb::carstates {

bool PlayerWantAttackRule::IsValid() const {
    auto* input = playerInputProvider.get();
    return input && input->WasReleased();
}

}  // namespace gb::carstates
