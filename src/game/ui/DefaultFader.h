#pragma once
#include "game/ui/UiFader.h"

namespace gb::ui {

// No animation: both fades finish at once.
class DefaultFader : public UiFader {
public:
    void FadeIn(Finished onFinished) override;
    void FadeOut(Finished onFinished) override;
};

}  // namespace gb::ui
