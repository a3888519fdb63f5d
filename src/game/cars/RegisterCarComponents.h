#pragma once

namespace gb::cars {

// Lets templates name the car views and the car's animator, effects, collider marker and
// camera anchor. Call once at start-up; calling again is harmless.
void RegisterCarComponents();

}  // namespace gb::cars
