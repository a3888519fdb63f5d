#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/configs/IConfigServiceWrapper.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::configs {

// A factory for one configuration service; the higher priority is preferred as the main one.
class IConfigServiceProvider {
public:
    virtual ~IConfigServiceProvider() = default;
    virtual std::string Name() const = 0;
    virtual std::int32_t Priority() const = 0;
    // A wrapper for the service as `engine` runs it.
    virtual std::shared_ptr<IConfigServiceWrapper> CreateWrapper(engine::app::Engine& engine) = 0;
};

}  // namespace gb::configs
