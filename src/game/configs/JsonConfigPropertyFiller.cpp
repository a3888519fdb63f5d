/*
 * Supplies the property's own assign function as the parser method, once both the parser and that
 * function are known to be set.
 */
#include "game/configs/JsonConfigPropertyFiller.h"

#include "engine/core/Error.h"

namespace gb::configs {

ConfigPropertyInfo::Assign JsonConfigPropertyFiller::GetParserMethodForTypeOf(
    const ConfigPropertyInfo& property) const {
    if (!Parser) throw NullReferenceError("Parser is null. Property filler wasn't initialized properly");
    if (!property.assign) throw InvalidOperationError("No Parser.ParseJson() method found");
    return property.assign;
}

}  // namespace gb::configs
