#pragma once
#include "game/configs/IMetaExtractor.h"

namespace gb::configs {

// Splits the meta block off a value. The block is written before the value it describes,
// `_meta:{"type": "every_time", "priority": 2}[1,2]`, so a value with a block is not JSON until
// it has been split.
class MetaExtractor : public IMetaExtractor {
public:
    static constexpr const char* MetaProperty = "_meta";

    // A value without "_meta" has the default meta and stays whole. FormatError when the meta
    // object is not closed or not a valid meta block.
    Config SplitConfig(std::string_view text) const override;
};

}  // namespace gb::configs
