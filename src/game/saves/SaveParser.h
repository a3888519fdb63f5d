#pragma once
#include "game/saves/ISaveParser.h"

namespace gb::saves {

// The save model through SaveModelConverter; block contents follow the reflection's JSON rules
// (members matched without regard to case, enumerations by name or number, nulls ignored).
class SaveParser : public ISaveParser {
public:
    std::shared_ptr<const SaveModel> FromJson(const std::optional<SaveDocument>& document) const override;
    SaveDocument ToJson(const SaveModel& model) const override;
};

}  // namespace gb::saves
