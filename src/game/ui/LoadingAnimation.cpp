/*
 * Cycles the loading text through a growing row of dots, with a routine started on enable. Hidden
 * dots are filled with kInvisibleDot, so the number of slots stays the same.
 */
#include "game/ui/LoadingAnimation.h"

namespace gb::ui {

void LoadingAnimation::Awake() {
    if (!loadingText) return;
    // Read before any dots are added, or they would become part of each later text.
    baseText_ = loadingText->GetText();
    loadingText->SetText(TextWith(0));
}

void LoadingAnimation::OnEnable() {
    if (loadingText) StartRoutine(Animate());
}

std::string LoadingAnimation::TextWith(int visible) const {
    std::string text = baseText_;
    for (int i = 0; i < maxDotsCount; ++i) text += i < visible ? "." : kInvisibleDot;
    return text;
}

engine::scene::Routine LoadingAnimation::Animate() {
    int count = 0;
    while (true) {
        co_await engine::scene::Seconds{animationDelay};
        // With maxDotsCount at 3, the visible dots run 0, 1, 2, 3 and then 0 again.
        if (count > maxDotsCount) count = 0;
        if (loadingText) loadingText->SetText(TextWith(count));
        ++count;
    }
}

}  // namespace gb::ui
