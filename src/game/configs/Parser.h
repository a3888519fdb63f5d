#pragma once
#include <string_view>

#include "engine/serial/Json.h"
#include "game/configs/ConfigTypeAllowList.h"

namespace gb::configs {

// Reads configuration values: standard JSON into a new T. Members match without regard to case,
// absent members and nulls keep the new object's defaults, enumerations are read by member name
// or number, and a member declared as an abstract class is given as an object whose "$type"
// names a class allowed for it (ConfigTypeAllowList). FormatError says what did not fit.
class Parser {
public:
    template <class T>
    T ParseJson(std::string_view text) const {
        return engine::serial::FromJson<T>(engine::serial::ParseJson(text));
    }
};

}  // namespace gb::configs
