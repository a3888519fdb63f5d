/*
 * Follows one entity's hits, shows the health left and fades out on a timer counted in Update.
 * Listen and StopListening keep the subscriptions and their tokens paired, and OnHit restarts the
 * timer. Health goes straight to UpdateView, so the base's progress value and events take no part.
 */
#include "game/ui/SizeDeltaProgressBar.h"

#include <glm/common.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Eases.h"

namespace gb::ui {

void SizeDeltaProgressBar::Start() {
    started_ = true;
    Hide();
    Listen();
}

void SizeDeltaProgressBar::Update() {
    if (!shown_) return;
    sinceHit_ += gameObject().world().clock().deltaTime();
    // With the defaults, 3.25 seconds after a hit fading is 0.25, half of hideTime; OutQuad gives
    // 0.75 there, so alpha is 0.25.
    const float fading = sinceHit_ - timeBeforeDisappear;
    if (fading < 0) return;
    if (fading >= hideTime) {
        Hide();
        return;
    }
    if (auto* group = canvasGroup.get())
        group->alpha = 1 - engine::tween::Eases::Evaluate(engine::tween::Ease::OutQuad, fading / hideTime);
}

void SizeDeltaProgressBar::Hide() {
    shown_ = false;
    if (auto* group = canvasGroup.get()) group->alpha = 0;
}

void SizeDeltaProgressBar::OnDestroy() {
    StopListening();
    ProgressBar::OnDestroy();
}

void SizeDeltaProgressBar::SetEntity(combat::Entity* target) {
    // Must precede the change of entity, so a reused bar does not react to its former one.
    StopListening();
    entity.Reset(target);
    Hide();
    if (target) UpdateView(target->Health01());
    // Before Start the subscription is left to Start, which would otherwise subscribe a second
    // time.
    if (started_) Listen();
}

void SizeDeltaProgressBar::Listen() {
    auto* target = entity.get();
    if (!target) return;
    // Remembers which entity the tokens belong to, since the public `entity` can be changed from
    // outside.
    listened_.Reset(target);
    hitToken_ = target->OnHit().Subscribe([this](const combat::Hit&) { OnHit(); });
    deathToken_ = target->OnDeath().Subscribe([this](const combat::Hit&) {
        OnHit();  // the last hit shows the empty bar
        StopListening();
    });
}

void SizeDeltaProgressBar::StopListening() {
    if (auto* target = listened_.get()) {
        target->OnHit().Unsubscribe(hitToken_);
        target->OnDeath().Unsubscribe(deathToken_);
    }
    listened_.Reset();
    hitToken_ = deathToken_ = 0;
}

void SizeDeltaProgressBar::OnHit() {
    auto* target = listened_.get();
    if (!target) return;
    if (auto* group = canvasGroup.get()) group->alpha = 1;
    UpdateView(target->Health01());
    shown_ = true;
    sinceHit_ = 0;
}

void SizeDeltaProgressBar::UpdateView(float v) {
    if (auto* fill = fillTransform.get()) {
        const float width = body ? body->sizeDelta.x : 0;
        // At v = 0.25 and a body width of 200 the size delta is -150.
        fill->sizeDelta = {-(1 - v) * width, fill->sizeDelta.y};
    }
    // Two blends meet at 0.5: v = 0.75 lies halfway between halfColor and fullColor, v = 0.25
    // halfway between emptyColor and halfColor.
    if (auto* image = fillImage.get())
        image->color =
            v > 0.5f ? glm::mix(halfColor, fullColor, (v - 0.5f) * 2) : glm::mix(emptyColor, halfColor, v * 2);
}

}  // namespace gb::ui
