/*
 * Adapts SaveModelConverter to the parser interface, keeping an absent document apart from an
 * empty one: the first gives a null model, the second a model without blocks.
 */
#include "game/saves/SaveParser.h"

#include "game/saves/SaveModelConverter.h"

namespace gb::saves {

std::shared_ptr<const SaveModel> SaveParser::FromJson(const std::optional<SaveDocument>& document) const {
    if (!document) return nullptr;
    return std::make_shared<const SaveModel>(SaveModelConverter::Read(*document));
}

SaveDocument SaveParser::ToJson(const SaveModel& model) const {
    return SaveModelConverter::Write(model);
}

}  // namespace gb::saves
