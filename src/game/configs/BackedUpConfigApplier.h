#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/configs/ConfigOrigin.h"
#include "game/configs/IConfigAnalyticsRouter.h"
#include "game/configs/IConfigProvider.h"

namespace gb::configs {

// Hands a key's value to an action, from the primary provider or, when that fails (no value,
// or a value the action refuses), from the secondary one.
class BackedUpConfigApplier {
public:
    using Action = std::function<void(const std::string& value)>;

    std::shared_ptr<IConfigProvider> Primary;
    std::shared_ptr<IConfigProvider> Secondary;
    std::shared_ptr<IConfigAnalyticsRouter> AnalyticsRouter;

    // Where the applied value came from. Rethrows the secondary's error when both fail.
    ConfigOrigin ApplyConfigOf(const std::string& key, const Action& action, bool useMultiConfig);

private:
    ConfigOrigin ApplyConfigByProvider(const std::string& key, const Action& action, bool useMultiConfig,
                                       IConfigProvider& provider);
};

}  // namespace gb::configs
