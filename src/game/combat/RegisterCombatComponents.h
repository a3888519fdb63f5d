#pragma once

namespace gb::combat {

// Lets templates name the combat behaviours. Call once at start-up; calling again is harmless.
void RegisterCombatComponents();

}  // namespace gb::combat
