#pragma once

namespace gb::attacks {

// Lets templates name the attack behaviours: attackers, locators and resolvers.
void RegisterAttackComponents();

}  // namespace gb::attacks
