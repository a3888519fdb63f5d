#pragma once
#include "engine/scene/Behaviour.h"
#include "game/statemachine/IRule.h"

namespace gb::statemachine {

// A rule placed on a scene object below a state machine.
class Rule : public engine::scene::Behaviour, public IRule {
public:
    // Wiring, run once by the machine when its template is instantiated: a rule finds what it
    // reads (its car, say) here, never while it is polled.
    virtual void FindReferences() {}
};

}  // namespace gb::statemachine
