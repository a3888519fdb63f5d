#pragma once
#include "game/saves/SaveData.h"

namespace gb::saves {

// A save read from the remote store.
class RemoteSaveData : public SaveData {
public:
    using SaveData::SaveData;
};

}  // namespace gb::saves
