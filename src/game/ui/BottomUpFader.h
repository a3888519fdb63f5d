#pragma once
#include "game/ui/SlideFader.h"

namespace gb::ui {

// Slides a window in from below and out downwards (by default a whole reference screen).
class BottomUpFader : public SlideFader {
public:
    BottomUpFader() : SlideFader(1, 1920) {}
};

}  // namespace gb::ui
