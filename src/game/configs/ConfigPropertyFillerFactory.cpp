/*
 * Makes a JSON filler for a property marked as JSON, refuses other kinds, and hands the filler the
 * factory's applier and parser.
 */
#include "game/configs/ConfigPropertyFillerFactory.h"

#include "engine/core/Error.h"
#include "game/configs/JsonConfigPropertyFiller.h"

namespace gb::configs {

std::shared_ptr<ConfigPropertyFiller> ConfigPropertyFillerFactory::CreateFillerFor(
    const ConfigPropertyInfo& property) const {
    if (property.Kind != ConfigPropertyKind::Json) throw InvalidOperationError("Property info is of unknown type");
    return Create(std::make_shared<JsonConfigPropertyFiller>());
}

std::shared_ptr<ConfigPropertyFiller> ConfigPropertyFillerFactory::Create(
    std::shared_ptr<ConfigPropertyFiller> filler) const {
    // The filler shares whatever the factory holds now; an applier or parser set on the factory
    // later does not reach it.
    filler->ConfigApplier = ConfigApplier;
    filler->Parser = Parser;
    return filler;
}

}  // namespace gb::configs
