#pragma once
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/configs/IConfigValueWrapper.h"

namespace gb::configs {

// Access to one configuration service. Every caller passes "" as the namespace.
class IConfigServiceWrapper {
public:
    virtual ~IConfigServiceWrapper() = default;
    virtual engine::async::Task<void> FetchAsync() = 0;
    virtual bool ApplyFetched() = 0;
    virtual std::vector<std::string> GetKeys(const std::string& configNamespace) = 0;
    virtual std::shared_ptr<IConfigValueWrapper> GetValue(const std::string& key,
                                                          const std::string& configNamespace) = 0;
    // Logs why a fetch failed, in the service's own terms.
    virtual void LogExceptionDetails(const std::exception_ptr& error) = 0;
};

}  // namespace gb::configs
