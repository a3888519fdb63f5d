#pragma once

namespace gb::minions {

// Lets templates name the swarm's parts and the swarm weapon. Call once at start-up; calling
// again is harmless.
void RegisterMinionComponents();

}  // namespace gb::minions
