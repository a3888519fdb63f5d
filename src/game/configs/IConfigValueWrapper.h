#pragma once
#include <string>

namespace gb::configs {

// One configuration value as a service hands it out.
class IConfigValueWrapper {
public:
    virtual ~IConfigValueWrapper() = default;
    virtual const std::string& StringValue() const = 0;
};

}  // namespace gb::configs
