#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "game/configs/IConfigServiceWrapper.h"

namespace gb::configs {

// One configuration service's values, fetched once.
class IConfigFetcher {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    virtual ~IConfigFetcher() = default;
    virtual bool IsLoaded() const = 0;
    virtual const std::shared_ptr<IConfigServiceWrapper>& ServiceWrapper() const = 0;
    virtual void SetServiceWrapper(std::shared_ptr<IConfigServiceWrapper> wrapper) = 0;
    virtual void StartFetching() = 0;
    virtual void SetDefault(const Pairs& pairs) = 0;
    // Completes when the fetch was handled, or when `delayTask` completed first (a timeout).
    virtual engine::async::Task<void> WaitFor(engine::async::Task<void> delayTask) = 0;
    // Blocks until the fetch was handled.
    virtual void Wait() = 0;
    virtual engine::async::Task<void> WaitFetching() = 0;
    virtual Pairs GetAllConfigPairs() const = 0;
    // The wait deadline passed before the fetch was handled.
    virtual bool WasFetchingTimedOut() const = 0;
};

}  // namespace gb::configs
