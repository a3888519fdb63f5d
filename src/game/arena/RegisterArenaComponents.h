#pragma once

namespace gb::arena {

// Lets templates and scenes name the arena's behaviours. Call once at start-up; calling again
// is harmless.
void RegisterArenaComponents();

}  // namespace gb::arena
