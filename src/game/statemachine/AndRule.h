#pragma once
#include "game/statemachine/CompositeRule.h"

namespace gb::statemachine {

// Valid when every rule is, stopping at the first that is not; an empty list is valid.
class AndRule : public CompositeRule {
public:
    bool IsValid() const override;
};

}  // namespace gb::statemachine
