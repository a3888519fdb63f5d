#pragma once
#include "game/saves/SaveData.h"

namespace gb::saves {

// A save read from, or made for, this device's store.
class LocalSaveData : public SaveData {
public:
    using SaveData::SaveData;
    bool IsLocalSave() const override { return true; }
};

}  // namespace gb::saves
