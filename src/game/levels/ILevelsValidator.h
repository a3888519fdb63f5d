#pragma once
#include <string>

namespace gb::levels {

// A report of how the level configurations and the arena templates match.
class ILevelsValidator {
public:
    virtual ~ILevelsValidator() = default;
    virtual std::string Validate() = 0;
};

}  // namespace gb::levels
