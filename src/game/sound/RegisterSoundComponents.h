#pragma once

namespace gb::sound {

// Lets templates name the sound components: the sound view and its one-shots, the tap and
// vibration views, the settings toggles, the haptics source.
void RegisterSoundComponents();

}  // namespace gb::sound
