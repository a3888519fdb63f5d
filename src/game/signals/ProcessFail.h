#pragma once

namespace gb::flow {

// The player's car was destroyed and a revive may be offered.
struct ProcessFail {};

}  // namespace gb::flow
