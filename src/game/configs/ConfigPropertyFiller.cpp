/*
 * Turns the text found under a key into a property's value. Fill has the applier look the key up
 * and passes it a callback, which parses and assigns the text with the setter the subclass picks.
 */
#include "game/configs/ConfigPropertyFiller.h"

#include "engine/core/Error.h"

namespace gb::configs {

ConfigOrigin ConfigPropertyFiller::Fill(const Configurable& obj, const ConfigPropertyInfo& property,
                                        const std::string& key, bool useMultiConfig) {
    // These checks stand outside the try, so their errors reach the caller unchanged rather than
    // rewrapped as a fill failure.
    if (!obj) throw ArgumentError("Value cannot be null. (Parameter 'obj')");
    ThrowIfTypeOfPropertyIsNotCorrect(property);
    if (!ConfigApplier) throw NullReferenceError("ConfigApplier is null. Property filler wasn't initialized properly");
    try {
        return ConfigApplier->ApplyConfigOf(
            key, [&](const std::string& value) { FillImpl(obj, property, value); }, useMultiConfig);
    } catch (const KeyNotFoundError&) {
        // A missing key keeps its own error type, so callers can tell it from a value that failed
        // to parse.
        throw KeyNotFoundError("No such key in ConfigFetcher: " + key + ". The property will be unassigned.");
    } catch (const std::exception&) {
        throw ::gb::Error("Failed to fill property with key \"" + key + "\". The property will be unassigned.");
    }
}

void ConfigPropertyFiller::FillImpl(const Configurable& obj, const ConfigPropertyInfo& property,
                                    const std::string& value) {
    auto assign = GetParserMethodForTypeOf(property);
    assign(obj.Object(), *Parser, value);
}

}  // namespace gb::configs
