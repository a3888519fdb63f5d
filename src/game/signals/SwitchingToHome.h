#pragma once

namespace gb::flow {

// The game goes (back) to the crafting room.
struct SwitchingToHome {};

}  // namespace gb::flow
