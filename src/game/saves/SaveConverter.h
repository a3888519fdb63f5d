#pragma once
#include <vector>

#include "game/saves/ISaveConverter.h"

namespace gb::saves {

// Runs the registered converters in ascending goal version; each converts the document when it
// accepts the document's version at that point.
class SaveConverter : public ISaveConverter {
public:
    void AddConverter(std::shared_ptr<const IncrementalSaveConverter> converter) override;
    SaveDocument ConvertToLatest(SaveDocument document) const override;

private:
    std::vector<std::shared_ptr<const IncrementalSaveConverter>> converters_;
};

}  // namespace gb::saves
