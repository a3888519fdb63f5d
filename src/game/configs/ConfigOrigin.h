#pragma once
#include <string>

namespace gb::configs {

// Where a value a provider serves comes from: the name of the service (or "Config cache"), and
// whether the provider's own service supplied it rather than the defaults it was given.
struct ConfigOrigin {
    std::string source;
    bool fromService = false;
};

}  // namespace gb::configs
