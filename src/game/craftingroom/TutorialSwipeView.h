#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/tools/InjectableView.h"

namespace gb::craftingroom {

// The swipe hint of the crafting room: a panel inviting the player to turn the wheel.
class TutorialSwipeView : public tools::InjectableView<TutorialSwipeView> {
public:
    engine::scene::Ref<engine::ui::CanvasGroup> canvas;
    float showTime = 0.3f;
    float hideTime = 0.3f;

    template <class V>
    static void Reflect(V& v) {
        v("canvas", &TutorialSwipeView::canvas);
        v("showTime", &TutorialSwipeView::showTime);
        v("hideTime", &TutorialSwipeView::hideTime);
    }

    void Start() override;
    void ShowHint();
    void HideHint();
    bool IsShown() const { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace gb::craftingroom
