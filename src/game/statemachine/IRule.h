#pragma once

namespace gb::statemachine {

// A condition a transition waits for. Rules are polled every frame, lazily and in transition
// order, so evaluating one must not change anything.
class IRule {
public:
    virtual ~IRule() = default;
    virtual bool IsValid() const = 0;
};

}  // namespace gb::statemachine
