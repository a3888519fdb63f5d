#pragma once

namespace gb::carstates {

// Lets templates name the behaviour and effect states of a car and the rules between them.
// Call once at start-up; calling again is harmless.
void RegisterCarStateComponents();

}  // namespace gb::carstates
