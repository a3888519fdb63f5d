#pragma once
#include <chrono>

namespace gb::ads {

// The current UTC time, so that capping can be tested against a clock under control.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual std::chrono::system_clock::time_point CurrentTime() const = 0;
};

}  // namespace gb::ads
