#pragma once

namespace gb::core {

// Fired once by the root behaviour to run the start-up sequence.
struct StartApp {};

}  // namespace gb::core
