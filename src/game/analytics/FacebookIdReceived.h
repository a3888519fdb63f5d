#pragma once
#include <string>
#include <tuple>

namespace gb::analytics {

// The Facebook user of this device became known.
struct FacebookIdReceived {
    std::string userId;
    auto Values() const { return std::tie(userId); }
};

}  // namespace gb::analytics
