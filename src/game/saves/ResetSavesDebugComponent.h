#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::saves {

// Debug actions that wipe what a player has stored on the device, each optionally quitting the
// game afterwards, so that the next start is a first start.
class ResetSavesDebugComponent : public engine::scene::Behaviour {
public:
    // Every preference and the save file.
    void ResetAll(bool quit);
    void ClearPreferences(bool quit);
    // "save.dat" with its backup and temporary siblings: the backup alone would be read back.
    void ClearSaveFile(bool quit);
    void Quit();
};

}  // namespace gb::saves
