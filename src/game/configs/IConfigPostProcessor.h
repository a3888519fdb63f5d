#pragma once

namespace gb::configs {

class Configurable;
struct ConfigPropertyInfo;

// A step run on one property of a settings object after the object was filled.
class IConfigPostProcessor {
public:
    virtual ~IConfigPostProcessor() = default;
    virtual void Process(const Configurable& container, const ConfigPropertyInfo& property) = 0;
};

}  // namespace gb::configs
