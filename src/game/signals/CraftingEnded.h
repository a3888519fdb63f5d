#pragma once

namespace gb::flow {

// The crafting room has shown the car just crafted; the next level may start.
struct CraftingEnded {};

}  // namespace gb::flow
