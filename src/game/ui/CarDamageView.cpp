#include "game/ui/CarDamageView.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ScreenProjection.h"

namespace gb::ui {
using engine::core::Random;
using engine::tween::Tweens;

void CarDamageView::Reinitialize(engine::scene::Transform* parent, glm::vec3 position, std::int32_t damage) {
    Tweens::Kill(this);
    follow_.Reset(moveAfterCar && parent ? &parent->gameObject() : nullptr);
    worldPoint_ = position + offset - (follow_ ? follow_->transform().position() : glm::vec3(0));
    transform().SetLocalScale(glm::vec3(1));
    transform().SetLocalPosition(glm::vec3(0));
    if (auto* label = numberText.get()) {
        label->SetText(Format("-{0}", damage));
        label->color.a = 0;
    }
    LateUpdate();
}

void CarDamageView::Fly() {
    const glm::vec3 angles(Random::Range(-flyAngle, flyAngle), Random::Range(-flyAngle, flyAngle),
                           Random::Range(-flyAngle, flyAngle));
    const glm::vec3 direction = glm::quat(glm::radians(angles)) * glm::vec3(0, 1, 0);
    auto sequence = Tweens::Sequence(engine::tween::TweenManager::Of(gameObject()));
    engine::ui::Text* label = numberText.get();
    if (label) sequence.Append(Tweens::Fade(*label, 1, fadeTime));
    sequence.Append(
        Tweens::LocalMove(transform(), glm::vec3(direction.x, direction.y, 0) * flyDistance, flyTime).SetRelative());
    if (label) sequence.Append(Tweens::Fade(*label, 0, fadeTime));
    sequence.Join(Tweens::Scale(transform(), endSize, fadeTime));
    engine::scene::Ref<CarDamageView> self(this);
    sequence.SetTarget(this).OnComplete([self] {
        if (self) self->OnComplete.Invoke();
    });
}

void CarDamageView::LateUpdate() {
    auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
    auto* parent = transform().parent();
    if (!rect || !parent) return;
    const glm::vec3 world = follow_ ? follow_->transform().position() + worldPoint_ : worldPoint_;
    // Off screen while its point is behind the camera.
    rect->anchoredPosition = WorldToUiPoint(world, parent->gameObject()).value_or(glm::vec2(-100000));
}

void CarDamageView::OnDisable() {
    Tweens::Kill(this);
}

}  // namespace gb::ui
