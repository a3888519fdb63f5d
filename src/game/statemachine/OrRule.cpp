/*
 * Polls the listed rules in order until one holds, passing over gone ones.
 */
#include "game/statemachine/OrRule.h"

namespace gb::statemachine {

bool OrRule::IsValid() const {
    for (const auto& ref : rules) {
        const Rule* each = ref.get();
        if (each && each->IsValid()) return true;
    }
    return false;
}

}  // namespace gb::statemachine
