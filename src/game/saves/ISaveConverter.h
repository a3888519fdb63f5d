#pragma once
#include <memory>

#include "game/saves/IncrementalSaveConverter.h"
#include "game/saves/SaveDocument.h"

namespace gb::saves {

// Brings a save document of any supported older format to the current one.
class ISaveConverter {
public:
    virtual ~ISaveConverter() = default;
    virtual void AddConverter(std::shared_ptr<const IncrementalSaveConverter> converter) = 0;
    virtual SaveDocument ConvertToLatest(SaveDocument document) const = 0;
};

}  // namespace gb::saves
