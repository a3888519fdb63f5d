#pragma once
#include "game/statemachine/Rule.h"

namespace gb::carstates {

// Every target counts as within range: the weapons of this game aim by driving.
class WithinRange : public statemachine::Rule {
public:
    bool IsValid() const override { return true; }
};

}  // namespace gb::carstates
