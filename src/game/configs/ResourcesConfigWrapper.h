#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "game/configs/IConfigServiceWrapper.h"

namespace gb::configs {

// The shipped configuration: every text asset under "Configs/" is one value, named by the
// asset's file name without extension.
class ResourcesConfigWrapper : public IConfigServiceWrapper {
public:
    static constexpr const char* kFolder = "Configs/";

    // Completes at once; two assets with the same name fail it.
    engine::async::Task<void> FetchAsync() override;
    bool ApplyFetched() override { return true; }
    // The asset names in the order the resource loader returned them.
    std::vector<std::string> GetKeys(const std::string& configNamespace) override;
    // KeyNotFoundError for a name that has no asset.
    std::shared_ptr<IConfigValueWrapper> GetValue(const std::string& key, const std::string& configNamespace) override;
    void LogExceptionDetails(const std::exception_ptr& error) override;

private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, std::string> values;
};

}  // namespace gb::configs
