#pragma once
#include "game/statemachine/Rule.h"

namespace gb::carstates {

// No car is ever confused; the rule keeps a confusion branch of a machine closed.
class IsConfusedRule : public statemachine::Rule {
public:
    bool IsValid() const override { return false; }
};

}  // namespace gb::carstates
