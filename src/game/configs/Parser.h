#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/serial/Json.h"
#include "game/configs/ConfigTypeAllowList.h"

namespace gb::configs {

// Reads configuration values: standard JSON into a new T. Members match without regard to case,
// absent members and nulls keep the new object's defaults, enumerations are read by member name
// or number, and a member declared as an abstract class is given as an object whose "$type"
// names a class allowed for it (ConfigTypeAllowList). FormatError says what did not fit.
//
// An object that sets none of T's members is refused (FormatError): it is a broken value, not a
// choice of defaults, and the value it would replace is kept. Members T does not have are named in
// a warning.
class Parser {
public:
    template <class T>
    T ParseJson(std::string_view text) const {
        const nlohmann::json json = engine::serial::ParseJson(text);
        if constexpr (engine::serial::Reflected<T>) {
            if (json.is_object()) {
                T defaults{};
                std::vector<std::string_view> fields;
                engine::serial::ForEachField(defaults, [&](std::string_view name, auto&) { fields.push_back(name); });
                CheckMembers(json, fields, TypeName<T>());
            }
        }
        return engine::serial::FromJson<T>(json);
    }

private:
    static void CheckMembers(const nlohmann::json& object, const std::vector<std::string_view>& fields,
                             const std::string& typeName);
};

}  // namespace gb::configs
