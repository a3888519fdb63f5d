#pragma once
#include <glm/vec4.hpp>

#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Entity.h"
#include "game/tools/Event.h"
#include "game/ui/ProgressBar.h"

namespace gb::ui {

// The health bar of an entity: hidden until the entity is hit, then it shows the health left
// (the fill shrinks from the right and turns from green through yellow to red) and fades away
// `timeBeforeDisappear` seconds after the last hit. A dead entity's bar stops following hits.
class SizeDeltaProgressBar : public ProgressBar {
public:
    engine::scene::Ref<engine::ui::RectTransform> body;
    engine::scene::Ref<engine::ui::RectTransform> fillTransform;
    engine::scene::Ref<engine::ui::Image> fillImage;  // coloured by the health shown
    engine::scene::Ref<combat::Entity> entity;
    engine::scene::Ref<engine::ui::CanvasGroup> canvasGroup;
    float timeBeforeDisappear = 3;
    float hideTime = 0.5f;
    glm::vec4 fullColor{0.3f, 0.85f, 0.3f, 1};
    glm::vec4 halfColor{1, 0.85f, 0.2f, 1};
    glm::vec4 emptyColor{0.92f, 0.22f, 0.18f, 1};

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Follows another entity (a pooled bar reused for a new car).
    void SetEntity(combat::Entity* target);

    template <class V>
    static void Reflect(V& v) {
        ProgressBar::Reflect(v);
        v("body", &SizeDeltaProgressBar::body);
        v("fillTransform", &SizeDeltaProgressBar::fillTransform);
        v("fillImage", &SizeDeltaProgressBar::fillImage);
        v("entity", &SizeDeltaProgressBar::entity);
        v("canvasGroup", &SizeDeltaProgressBar::canvasGroup);
        v("timeBeforeDisappear", &SizeDeltaProgressBar::timeBeforeDisappear);
        v("hideTime", &SizeDeltaProgressBar::hideTime);
        v("fullColor", &SizeDeltaProgressBar::fullColor);
        v("halfColor", &SizeDeltaProgressBar::halfColor);
        v("emptyColor", &SizeDeltaProgressBar::emptyColor);
    }

protected:
    void UpdateView(float normalizedViewValue) override;

private:
    void Listen();
    void StopListening();
    void OnHit();
    void Hide();

    tools::Event<const combat::Hit&>::Token hitToken_ = 0, deathToken_ = 0;
    engine::scene::Ref<combat::Entity> listened_;
    // Counted here rather than by a routine and a tween, which a hit would allocate.
    float sinceHit_ = 0;
    bool shown_ = false;
    bool started_ = false;
};

}  // namespace gb::ui
