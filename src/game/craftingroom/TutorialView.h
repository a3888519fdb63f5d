#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/tools/InjectableView.h"

namespace gb::engine::ui {
class RectTransform;
}

namespace gb::craftingroom {

// The pointing hand of the crafting tutorial: a UI element over the screen point of a world
// target. It takes no taps, so what it points at can always be tapped through it.
class TutorialView : public tools::InjectableView<TutorialView> {
public:
    std::string hand = "UI/TutorialHand";  // the hand's template
    float handMovementDuration = 0.2f;
    engine::tween::Ease handMovementEase = engine::tween::Ease::InQuad;

    template <class V>
    static void Reflect(V& v) {
        v("hand", &TutorialView::hand);
        v("handMovementDuration", &TutorialView::handMovementDuration);
        v("handMovementEase", &TutorialView::handMovementEase);
    }

    void Inject(engine::di::Injector& in) override;

    void ShowDirectHint(const glm::vec3& targetPosition, const engine::render::Camera& targetCam);
    // The hand starts at the screen's centre and moves to the target.
    void ShowHintFromCenter(const glm::vec3& targetPosition, const engine::render::Camera& targetCam);
    void HideHint();

    engine::scene::GameObject* HandObject() const { return handObject_.get(); }

private:
    // The target's point in this view's canvas units, from its lower-left corner.
    glm::vec2 CanvasPoint(const glm::vec3& targetPosition, const engine::render::Camera& targetCam);
    engine::ui::RectTransform* Hand();

    engine::di::Container* container_ = nullptr;
    engine::scene::Ref<engine::scene::GameObject> handObject_;
};

}  // namespace gb::craftingroom
