#pragma once
#include <string>

namespace gb::ads {

class IAdCapping {
public:
    virtual ~IAdCapping() = default;
    // Whether too little time passed since the last ad of the placement's groups, or of any placement.
    virtual bool IsCapped(const std::string& placement) const = 0;
};

}  // namespace gb::ads
