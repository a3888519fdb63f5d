#pragma once
#include "game/ui/SlideFader.h"

namespace gb::ui {

// Slides a window in from the left and out to the left (by default a whole reference screen).
class RightLeftFader : public SlideFader {
public:
    RightLeftFader() : SlideFader(0, 1080) {}
};

}  // namespace gb::ui
