#pragma once
#include <memory>

namespace gb::autoplay {

class AutoplayReport;

// How a run is autoplayed (the command line's --autoplay and --levels).
struct AutoplayOptions {
    int levels = 0;  // finished levels after which the run ends; 0: until its frames are used up
    std::shared_ptr<AutoplayReport> report;  // filled as levels end, when given
    // At home: craft the newest crystal first, or always start the level with the car there is.
    bool craftAtHome = true;
};

}  // namespace gb::autoplay
