/*
 * Inverts another rule's answer.
 */
#include "game/statemachine/NoRule.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace gb::statemachine {

bool NoRule::IsValid() const {
    const Rule* negated = rule.get();
    // Negation alone would turn a missing rule into true; the first test keeps it false.
    return negated && !negated->IsValid();
}

void NoRule::FindReferences() {
    if (!rule) engine::core::Log::Error("NoRule on '" + gameObject().name() + "' has no rule; it is never valid");
}

}  // namespace gb::statemachine
