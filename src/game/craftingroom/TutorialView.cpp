/*
 * Points a hand at the screen position of a world target. Both show methods project the target
 * first and then get the hand from Hand(), which creates it on first use and returns the same
 * object until HideHint() drops it. Inject() must run before the first hint, because the hand is
 * made through the container.
 */
#include "game/craftingroom/TutorialView.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/craftingroom/RoomWorld.h"

namespace gb::craftingroom {

void TutorialView::Inject(engine::di::Injector& in) {
    InjectableView::Inject(in);
    in(container_);
}

glm::vec2 TutorialView::CanvasPoint(const glm::vec3& targetPosition, const engine::render::Camera& targetCam) {
    const glm::vec3 screen = targetCam.WorldToScreenPoint(targetPosition);
    auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    // Turns screen pixels into canvas units: with a scale factor of 2, pixel (600, 400) becomes
    // (300, 200). Without a canvas, or with a scale that is not positive, pixels are used
    // unchanged and nothing is divided by zero.
    return glm::vec2(screen) / (scale > 0 ? scale : 1.f);
}

engine::ui::RectTransform* TutorialView::Hand() {
    if (!handObject_) {
        auto source = engine::scene::Resources::LoadTemplate(hand);
        if (!source) {
            engine::core::Log::Error("The tutorial hand template " + hand + " is missing");
            return nullptr;
        }
        engine::scene::InstantiateOptions options;
        options.parent = &transform();
        handObject_ = &container_->InstantiatePrefab(*source, options);
        handObject_->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        // Anchoring to the parent's lower-left corner makes anchoredPosition count from the same
        // origin as CanvasPoint().
        if (auto* rect = handObject_->GetComponent<engine::ui::RectTransform>()) rect->SetAnchors({0, 0}, {0, 0});
    }
    return handObject_->GetComponent<engine::ui::RectTransform>();
}

void TutorialView::ShowDirectHint(const glm::vec3& targetPosition, const engine::render::Camera& targetCam) {
    const glm::vec2 point = CanvasPoint(targetPosition, targetCam);
    if (auto* rect = Hand()) rect->anchoredPosition = point;
}

void TutorialView::ShowHintFromCenter(const glm::vec3& targetPosition, const engine::render::Camera& targetCam) {
    const glm::vec2 point = CanvasPoint(targetPosition, targetCam);
    auto* rect = Hand();
    if (!rect) return;
    auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
    // The centre needs the same scaling as the target: a 1920x1080 screen at scale 2 starts the
    // hand at (480, 270).
    rect->anchoredPosition = targetCam.ScreenSize() * 0.5f / scale;
    engine::tween::Tweens::AnchorPos(*rect, point, handMovementDuration).SetEase(handMovementEase);
}

void TutorialView::HideHint() {
    if (handObject_) DestroyRoomObject(*handObject_);
    handObject_ = nullptr;
}

}  // namespace gb::craftingroom
