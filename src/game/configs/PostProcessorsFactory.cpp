/*
 * Turns a post-processor type into a new instance. The check comes first because New calls a
 * stored function, which is empty for a default-constructed type.
 */
#include "game/configs/PostProcessorsFactory.h"

#include "engine/core/Error.h"

namespace gb::configs {

std::shared_ptr<IConfigPostProcessor> PostProcessorsFactory::Create(const PostProcessorType& postProcessorType) const {
    if (!postProcessorType.IsPostProcessor())
        throw ArgumentError("Argument should be a subtype of IConfigPostProcessor (Parameter 'postProcessorType')");
    return postProcessorType.New();
}

}  // namespace gb::configs
