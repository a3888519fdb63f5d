#pragma once

namespace gb::statemachine {

// A state of a rule-driven machine.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    // Whether the machine may pass straight through this state to one of its successors in
    // the same frame; it does not keep the machine from leaving the state.
    virtual bool CanBeExited() const = 0;
};

}  // namespace gb::statemachine
