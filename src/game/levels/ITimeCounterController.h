#pragma once
#include "game/levels/ITimeCounter.h"

namespace gb::levels {

// The play time of the current level attempt and the total time since start-up.
class ITimeCounterController {
public:
    virtual ~ITimeCounterController() = default;
    virtual ITimeCounter& GamePlayTimeCounter() = 0;
    virtual ITimeCounter& TotalTimeCounter() = 0;
};

}  // namespace gb::levels
