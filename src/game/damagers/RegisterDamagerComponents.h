#pragma once

namespace gb::damagers {

// Lets templates name the damager behaviours: bullets, mines, the blast and pooled effects.
void RegisterDamagerComponents();

}  // namespace gb::damagers
