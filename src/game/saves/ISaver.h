#pragma once
#include <memory>

#include "game/saves/SaveData.h"

namespace gb::saves {

// Hands a save to the registered saveables, and collects one from them.
class ISaver {
public:
    virtual ~ISaver() = default;
    // Whether every saveable could take its block.
    virtual bool LoadFromSave(const SaveData& save) = 0;
    virtual std::shared_ptr<const SaveData> CreateSave() = 0;
};

}  // namespace gb::saves
