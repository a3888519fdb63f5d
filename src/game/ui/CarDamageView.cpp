/*
 * Plays one damage number through three timed phases, fade in, flight and fade out, by counting
 * elapsed seconds itself. Reinitialize sets the text and the world point and resets the pose; Fly
 * then records that pose as the start from which Advance interpolates, so it has to come second.
 * LateUpdate steps a running flight first and then projects the world point onto the screen, also
 * when no flight is running.
 */
#include "game/ui/CarDamageView.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Eases.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ScreenProjection.h"

namespace gb::ui {
using engine::core::Random;

namespace {

// How far into a part of the flight `seconds` are, eased as the number's motions are.
float EasedPart(double seconds, float length) {
    // A length of zero or less counts as already finished, which avoids the division, and late
    // times are held at 1. For example, 0.15 s into 0.3 s gives 0.5, which OutQuad turns into
    // 0.75.
    const float part = length > 0 ? static_cast<float>(std::min(seconds / length, 1.0)) : 1;
    return engine::tween::Eases::Evaluate(engine::tween::Ease::OutQuad, part);
}

}  // namespace

void CarDamageView::Reinitialize(engine::scene::Transform* parent, glm::vec3 position, std::int32_t damage) {
    flying_ = false;
    follow_.Reset(moveAfterCar && parent ? &parent->gameObject() : nullptr);
    // With a car to follow, only the difference from the car is kept, and LateUpdate adds the
    // car's current position back. A hit at the car's own position therefore stores just the
    // offset, (0, 2, 0) by default.
    worldPoint_ = position + offset - (follow_ ? follow_->transform().position() : glm::vec3(0));
    transform().SetLocalScale(glm::vec3(1));
    transform().SetLocalPosition(glm::vec3(0));
    if (auto* label = numberText.get()) {
        label->SetText(Format("-{0}", damage));
        label->color.a = 0;
    }
    // Places the number right away; flying_ is false here, so no flight time passes.
    LateUpdate();
}

void CarDamageView::Fly() {
    const glm::vec3 angles(Random::Range(-flyAngle, flyAngle), Random::Range(-flyAngle, flyAngle),
                           Random::Range(-flyAngle, flyAngle));
    // Tilts the up vector by up to flyAngle degrees about each axis. Dropping z below shortens
    // flights tilted about x: at 30 degrees about x alone, y is 0.87, so 160 units become about
    // 139.
    const glm::vec3 direction = glm::quat(glm::radians(angles)) * glm::vec3(0, 1, 0);
    flightStart_ = transform().localPosition();
    flight_ = glm::vec3(direction.x, direction.y, 0) * flyDistance;
    startScale_ = transform().localScale();
    startAlpha_ = numberText ? numberText->color.a : 0;
    flown_ = 0;
    flying_ = true;
}

bool CarDamageView::IsFlying() const {
    return flying_;
}

void CarDamageView::LateUpdate() {
    if (flying_) Advance(gameObject().world().clock().deltaTime());
    auto* rect = gameObject().GetCachedComponent<engine::ui::RectTransform>();
    auto* parent = transform().parent();
    if (!rect || !parent) return;
    const glm::vec3 world = follow_ ? follow_->transform().position() + worldPoint_ : worldPoint_;
    // Off screen while its point is behind the camera.
    rect->anchoredPosition = WorldToUiPoint(world, parent->gameObject()).value_or(glm::vec2(-100000));
}

// The flight, one frame on: fading in, flying off, then fading out while shrinking.
void CarDamageView::Advance(float seconds) {
    flown_ += static_cast<double>(seconds);
    const double flyEnd = static_cast<double>(fadeTime) + static_cast<double>(flyTime);
    // Negative until the fade-out begins. With the default times the fade-in ends at 0.3 s, the
    // flight at 0.8 s and the fade-out at 1.1 s.
    const double fadeOutAt = flown_ - flyEnd;
    if (auto* label = numberText.get())
        label->color.a = fadeOutAt < 0 ? startAlpha_ + (1 - startAlpha_) * EasedPart(flown_, fadeTime)
                                       : 1 - EasedPart(fadeOutAt, fadeTime);
    const double flying = flown_ - static_cast<double>(fadeTime);
    if (flying >= 0) transform().SetLocalPosition(flightStart_ + flight_ * EasedPart(flying, flyTime));
    if (fadeOutAt >= 0)
        transform().SetLocalScale(startScale_ + (glm::vec3(endSize) - startScale_) * EasedPart(fadeOutAt, fadeTime));
    if (fadeOutAt < static_cast<double>(fadeTime)) return;
    // Cleared before the event, so a listener that starts a new flight does not have it cancelled
    // on return.
    flying_ = false;
    OnComplete.Invoke();
}

void CarDamageView::OnDisable() {
    // A flight cut short here does not raise OnComplete.
    flying_ = false;
}

}  // namespace gb::ui
