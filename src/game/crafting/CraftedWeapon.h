#pragma once
#include <string>

namespace gb::crafting {

// A crafted result, by id.
struct CraftedWeapon {
    std::string Id;
};

}  // namespace gb::crafting
