#pragma once

namespace gb::flow {

// The level is played again without passing through the crafting room.
struct SkippingHome {};

}  // namespace gb::flow
