#pragma once
#include "game/configs/SimpleValueWrapper.h"

namespace gb::configs {

// The remote service's value: the same as a simple value, but its text may be replaced.
class ConfigValueWrapper : public SimpleValueWrapper {
public:
    using SimpleValueWrapper::SimpleValueWrapper;
    void SetStringValue(std::string value) { value_ = std::move(value); }
};

}  // namespace gb::configs
