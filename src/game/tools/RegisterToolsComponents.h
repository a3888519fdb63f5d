#pragma once

namespace gb::tools {

// Lets templates and scenes name PauseTracker, DontDestroyOnLoadObject and
// DisableOnPlayMode. Call once at start-up; calling again is harmless.
void RegisterToolsComponents();

}  // namespace gb::tools
