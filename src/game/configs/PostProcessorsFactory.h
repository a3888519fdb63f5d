#pragma once
#include <memory>

#include "game/configs/IConfigPostProcessor.h"
#include "game/configs/PostProcessorType.h"

namespace gb::configs {

class PostProcessorsFactory {
public:
    // A new post-processor of the type; ArgumentError when the type names none.
    std::shared_ptr<IConfigPostProcessor> Create(const PostProcessorType& postProcessorType) const;
};

}  // namespace gb::configs
