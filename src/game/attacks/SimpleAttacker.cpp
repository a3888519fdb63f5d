/*
 * Puts a snapshot of the current values into a heap-allocated attack owned by the caller.
 */
#include "game/attacks/SimpleAttacker.h"

#include "game/attacks/SimpleAttack.h"

namespace gb::attacks {

std::unique_ptr<Attack> SimpleAttacker::GenerateAttack() const {
    return std::make_unique<SimpleAttack>(Snapshot());
}

}  // namespace gb::attacks
