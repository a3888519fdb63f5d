#pragma once
#include "game/statemachine/CompositeRule.h"

namespace gb::statemachine {

// Valid when any rule is, stopping at the first that is; an empty list is not valid.
class OrRule : public CompositeRule {
public:
    bool IsValid() const override;
};

}  // namespace gb::statemachine
