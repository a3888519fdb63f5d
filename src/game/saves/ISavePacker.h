#pragma once
#include <optional>
#include <string>

#include "game/saves/SaveDocument.h"

namespace gb::saves {

// Turns the save document into the bytes of the save file and back.
class ISavePacker {
public:
    virtual ~ISavePacker() = default;
    // Nothing for nothing; throws when the bytes are not a save.
    virtual std::optional<SaveDocument> Unpack(const std::optional<std::string>& bytes) const = 0;
    virtual std::string Pack(const SaveDocument& document) const = 0;
};

}  // namespace gb::saves
