#pragma once

namespace gb::specialweapons {

// Lets templates name the special weapons and their helpers. Call once at start-up; calling
// again is harmless.
void RegisterSpecialWeaponComponents();

}  // namespace gb::specialweapons
