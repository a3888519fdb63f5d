#pragma once

namespace gb::flow {

// A won level's end delay passed; observers record the win.
struct TrackLevelCompliting {};

}  // namespace gb::flow
