#pragma once

namespace gb::flow {

// Marker: every signal by which a level starts to end (won, lost or restarted).
struct ILevelEnding {};

}  // namespace gb::flow
