#pragma once
#include "game/saves/SaveData.h"

namespace gb::saves {

// No usable save: every saveable starts as on a fresh install.
class InitialSaveData : public SaveData {
public:
    bool IsInitial() const override { return true; }
};

}  // namespace gb::saves
