/*
 * Polls the listed rules in order, failing at one that is gone or invalid.
 */
#include "game/statemachine/AndRule.h"

namespace gb::statemachine {

bool AndRule::IsValid() const {
    for (const auto& ref : rules) {
        const Rule* each = ref.get();
        if (!each || !each->IsValid()) return false;
    }
    return true;
}

}  // namespace gb::statemachine
