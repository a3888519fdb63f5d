#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "game/configs/IConfigPostProcessor.h"

namespace gb::configs {

// Names the post-processor class of a property; PostProcessorsFactory makes a new one of it for
// every filling. A default-constructed type names no post-processor.
class PostProcessorType {
public:
    PostProcessorType() = default;

    template <class T>
    static PostProcessorType Of() {
        static_assert(std::is_base_of_v<IConfigPostProcessor, T>, "A post-processor implements IConfigPostProcessor");
        static_assert(std::is_default_constructible_v<T>, "A post-processor has a parameterless constructor");
        return PostProcessorType([] { return std::make_shared<T>(); });
    }

    bool IsPostProcessor() const { return static_cast<bool>(create_); }
    std::shared_ptr<IConfigPostProcessor> New() const { return create_(); }

private:
    explicit PostProcessorType(std::function<std::shared_ptr<IConfigPostProcessor>()> create)
        : create_(std::move(create)) {}

    std::function<std::shared_ptr<IConfigPostProcessor>()> create_;
};

}  // namespace gb::configs
