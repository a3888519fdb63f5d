#pragma once

namespace gb::flow {

// Marker: every signal by which a level has ended and its result was seen.
struct ILevelEnded {};

}  // namespace gb::flow
