#pragma once
#include "game/saves/SaveData.h"

namespace gb::saves {

class ISaveWorker {
public:
    virtual ~ISaveWorker() = default;
    // Starts writing the save and returns at once.
    virtual void Write(const SaveData& save) = 0;
};

}  // namespace gb::saves
