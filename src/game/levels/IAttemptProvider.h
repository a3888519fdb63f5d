#pragma once
#include <cstdint>

namespace gb::levels {

// How many levels were started in total, and how often the current one since it was last won.
class IAttemptProvider {
public:
    virtual ~IAttemptProvider() = default;
    virtual std::int32_t OverallStartedLevels() const = 0;
    virtual std::int32_t CurrentAttempt() const = 0;
};

}  // namespace gb::levels
