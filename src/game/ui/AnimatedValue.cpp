#include "game/ui/AnimatedValue.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace gb::ui {
using engine::tween::Tweens;

void AnimatedValue::Awake() {
    label_ = gameObject().GetComponent<engine::ui::Text>();
}

void AnimatedValue::ShowNumber(std::int32_t number) {
    if (label_) label_->SetText(std::to_string(number));
}

void AnimatedValue::Add(std::int32_t delta) {
    if (IsDestroyed() || gameObject().IsDestroyed()) return;
    // The running count jumps to its end first, showing the amount it was counting to; the new
    // count goes on from there (completing it after the addition would flash the new amount).
    Tweens::Complete(&gameObject());
    amount += delta;
    engine::scene::Ref<AnimatedValue> self(this);
    Tweens::Float(engine::tween::TweenManager::Of(gameObject()), static_cast<float>(curValue),
                  static_cast<float>(amount), speed,
                  [self](float value) {
                      if (!self) return;
                      self->curValue = static_cast<std::int32_t>(std::trunc(value));
                      self->ShowNumber(self->curValue);
                  })
        .SetEase(engine::tween::Ease::OutCubic)
        .SetTarget(&gameObject())
        .OnComplete([self] {
            if (!self) return;
            self->ShowNumber(self->amount);
            self->AnimationComplete.Invoke();
        });
}

}  // namespace gb::ui
