#pragma once
#include "game/statemachine/Rule.h"

namespace gb::statemachine {

// Always valid: a transition that fires as soon as it is looked at.
class TrueRule : public Rule {
public:
    bool IsValid() const override { return true; }
};

}  // namespace gb::statemachine
