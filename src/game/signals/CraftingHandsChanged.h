#pragma once

namespace gb::flow {

// Declared for the crafting window's stars; nothing fires it yet.
struct CraftingHandsChanged {};

}  // namespace gb::flow
