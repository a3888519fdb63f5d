#pragma once

namespace gb::weapons {

// Lets templates name the weapons and fire strategies. Call once at start-up; calling again
// is harmless.
void RegisterWeaponComponents();

}  // namespace gb::weapons
