#pragma once
#include <functional>
#include <string>

#include "game/configs/ConfigPropertyAttribute.h"

namespace gb::configs {

class Parser;

// How a property is marked: as JSON (the only kind the filler fills) or only as a property.
enum class ConfigPropertyKind { Plain, Json };

// One configuration property of a settings class, as its registration table describes it.
struct ConfigPropertyInfo {
    // Parses a value into the property's declared type and assigns it to the property of `object`.
    using Assign = std::function<void(void* object, const Parser& parser, const std::string& value)>;

    std::string Name;
    ConfigPropertyAttribute Marker;
    ConfigPropertyKind Kind = ConfigPropertyKind::Json;
    Assign assign;
};

}  // namespace gb::configs
