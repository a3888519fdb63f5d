#pragma once
#include "game/saves/SaveDocument.h"
#include "game/saves/SaveModel.h"

namespace gb::saves {

// The save model's document form: "header", then one member per block named by the block's
// document name (SaveComponentTypes). Thread-safe.
class SaveModelConverter {
public:
    // Members are read in order: a second "header" is an error, a block named twice keeps the
    // later content at the earlier place, unknown members are skipped. Without a header, the model
    // gets one with the current time and format version.
    static SaveModel Read(const SaveDocument& document);
    // Blocks whose class has no document name are left out.
    static SaveDocument Write(const SaveModel& model);
};

}  // namespace gb::saves
