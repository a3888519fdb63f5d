#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/configs/ConfigPropertyInfo.h"
#include "game/configs/Parser.h"

namespace gb::configs {

// The registration table of a settings class T, in declaration order: written by the class in
//     template <class Table> static void ConfigProperties(Table& t) {
//         t.Json("LevelsOrder", &LevelBasedConfigs::LevelsOrder, {.Key = "levels_order"});
//     }
// or given where the class is registered. A property that is an optional stays empty until it
// is filled; any other keeps what its constructor gave it.
template <class T>
class ConfigPropertyTable {
public:
    template <class M>
    ConfigPropertyTable& Json(std::string name, M T::*member, ConfigPropertyAttribute marker = {}) {
        properties_.push_back(
            ConfigPropertyInfo{std::move(name), std::move(marker), ConfigPropertyKind::Json,
                               [member](void* object, const Parser& parser, const std::string& value) {
                                   static_cast<T*>(object)->*member = parser.template ParseJson<Value<M>>(value);
                               }});
        return *this;
    }

    // A property marked without saying how its value is read; the filler refuses it.
    template <class M>
    ConfigPropertyTable& Plain(std::string name, M T::*, ConfigPropertyAttribute marker = {}) {
        properties_.push_back(ConfigPropertyInfo{std::move(name), std::move(marker), ConfigPropertyKind::Plain, {}});
        return *this;
    }

    std::vector<ConfigPropertyInfo> Take() { return std::move(properties_); }

private:
    template <class M>
    struct ValueOf {
        using type = M;
    };
    template <class M>
    struct ValueOf<std::optional<M>> {
        using type = M;
    };
    // The type a value is parsed as: an optional property's held type.
    template <class M>
    using Value = typename ValueOf<M>::type;

    std::vector<ConfigPropertyInfo> properties_;
};

}  // namespace gb::configs
