#pragma once
#include <memory>
#include <optional>

#include "game/saves/SaveDocument.h"
#include "game/saves/SaveModel.h"

namespace gb::saves {

// Turns the save document into the save model and back.
class ISaveParser {
public:
    virtual ~ISaveParser() = default;
    // Nothing for nothing; throws FormatError (or the block's own error) for a document that does
    // not read as a save.
    virtual std::shared_ptr<const SaveModel> FromJson(const std::optional<SaveDocument>& document) const = 0;
    virtual SaveDocument ToJson(const SaveModel& model) const = 0;
};

}  // namespace gb::saves
