#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace gb::ui {

// One rising star of the crafting window: it grows to a random size, drifts to its end point
// while it turns, fades out and is gone.
class StarView : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::scene::Ref<engine::ui::RectTransform> rectTrans;
    glm::vec2 scaleRange{0.6f, 1.2f};
    glm::vec2 moveDurationRange{1.5f, 2.5f};
    glm::vec2 rotationDurationRange{1, 2};
    engine::tween::Ease moveEase = engine::tween::Ease::InOutQuart;
    engine::tween::Ease rotationEase = engine::tween::Ease::InCirc;
    float fadingDuration = 0.4f;
    engine::tween::Ease fadeEase = engine::tween::Ease::InOutQuad;

    // `end` is a local position under the star's parent; the sequence carries `movementId`.
    void MoveTo(glm::vec3 end, const std::string& movementId);
    void OnDestroy() override;

    template <class V>
    static void Reflect(V& v) {
        v("canvasGroup", &StarView::canvasGroup);
        v("rectTrans", &StarView::rectTrans);
        v("scaleRange", &StarView::scaleRange);
        v("moveDurationRange", &StarView::moveDurationRange);
        v("rotationDurationRange", &StarView::rotationDurationRange);
        v("moveEase", &StarView::moveEase);
        v("rotationEase", &StarView::rotationEase);
        v("fadingDuration", &StarView::fadingDuration);
        v("fadeEase", &StarView::fadeEase);
    }
};

}  // namespace gb::ui
