#include "game/craftingroom/TutorialSwipeView.h"

#include "engine/tween/Tweens.h"

namespace gb::craftingroom {
using engine::tween::Tweens;

void TutorialSwipeView::Start() {
    // Shown only once asked to; a hint asked for before this first frame keeps its fade.
    if (canvas && !shown_) canvas->alpha = 0;
}

void TutorialSwipeView::ShowHint() {
    shown_ = true;
    if (canvas) Tweens::Fade(*canvas, 1, showTime);
}

void TutorialSwipeView::HideHint() {
    shown_ = false;
    if (canvas) Tweens::Fade(*canvas, 0, hideTime);
}

}  // namespace gb::craftingroom
