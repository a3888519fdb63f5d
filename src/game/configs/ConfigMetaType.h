#pragma once
#include <string_view>

#include "engine/core/EnumNames.h"

namespace gb::configs {

// The kinds of meta block, which decide when a cached value gives way to a fresh one. Meta
// blocks and the cache rules carry them as text.
enum class ConfigMetaType { Forever, Version, ConcreteVersion, Every };
GB_ENUM_NAMES(ConfigMetaType, Forever, Version, ConcreteVersion, Every)

constexpr std::string_view MetaTypeText(ConfigMetaType type) {
    switch (type) {
        case ConfigMetaType::Forever:
            return "forever";
        case ConfigMetaType::Version:
            return "single_version";
        case ConfigMetaType::ConcreteVersion:
            return "concrete_version";
        case ConfigMetaType::Every:
            return "every_time";
    }
    return "";
}

}  // namespace gb::configs
