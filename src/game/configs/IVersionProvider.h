#pragma once
#include <string_view>

#include "game/configs/AppVersion.h"

namespace gb::configs {

class IVersionProvider {
public:
    virtual ~IVersionProvider() = default;
    virtual AppVersion CurrentVersion() const = 0;
    // The application was updated since the last launch (or this is the first launch).
    virtual bool IsNewVersion() const = 0;
    virtual AppVersion ParseVersionString(std::string_view text) const = 0;
};

}  // namespace gb::configs
