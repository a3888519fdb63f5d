#pragma once

namespace gb::craftingroom {

// The crafting room's behaviours, by name, for templates.
void RegisterCraftingRoomComponents();

}  // namespace gb::craftingroom
