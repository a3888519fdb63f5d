#pragma once

namespace gb::movement {

// Lets templates name the car movement, player input and bumper behaviours.
void RegisterMovementComponents();

}  // namespace gb::movement
