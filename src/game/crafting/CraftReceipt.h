#pragma once
#include <string>

namespace gb::crafting {

// What a matched recipe makes: its result id.
struct CraftReceipt {
    std::string Id;
};

}  // namespace gb::crafting
