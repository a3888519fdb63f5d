#pragma once
#include <cstdint>
#include <string>

#include "game/configs/EmptyPostProcessor.h"
#include "game/configs/PostProcessorType.h"

namespace gb::configs {

// The marker of one configuration property: the key it is read from (the property's own name
// when empty), whether it joins every key starting with that key, the order of its
// post-processing (higher first) and its post-processor.
struct ConfigPropertyAttribute {
    std::string Key;
    bool IsMultiConfig = false;
    std::int32_t Priority = 1;
    PostProcessorType PostProcessor = PostProcessorType::Of<EmptyPostProcessor>();
};

}  // namespace gb::configs
