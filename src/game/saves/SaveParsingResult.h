#pragma once
#include <memory>

#include "game/saves/SaveModel.h"

namespace gb::saves {

// What reading one store gave: a model, nothing (no save stored), or an error (corrupted).
struct SaveParsingResult {
    std::shared_ptr<const saves::SaveModel> SaveModel;
    bool HasErrors = false;

    bool IsEmpty() const { return SaveModel == nullptr; }

    static SaveParsingResult Empty() { return {}; }
    static SaveParsingResult Corrupted() { return {nullptr, true}; }
};

}  // namespace gb::saves
