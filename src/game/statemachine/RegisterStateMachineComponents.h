#pragma once

namespace gb::statemachine {

// Lets templates name StateMachine, Transition and the rule combinators. Call once at
// start-up; calling again is harmless.
void RegisterStateMachineComponents();

}  // namespace gb::statemachine
