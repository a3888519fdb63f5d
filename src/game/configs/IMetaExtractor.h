/*
 * Interface for splitting a configuration text into its value and its meta.
 */
#pragma once
#include <string_view>

#include "game/configs/Config.h"

namespace gb::configs {

class IMetaExtractor {
public:
    virtual ~IMetaExtractor() = default;
    virtual Config SplitConfig(std::string_view text) const = 0;
};

}  // namespace gb::configs
