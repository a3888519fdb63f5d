/*
 * Plays a star's whole life from one MoveTo call: a random size, an endless turn, and a sequence
 * of move and fade whose end destroys the object.
 */
#include "game/ui/StarView.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace gb::ui {
using engine::core::Random;
using engine::tween::Tweens;

void StarView::MoveTo(glm::vec3 end, const std::string& movementId) {
    if (auto* rect = rectTrans.get()) {
        // Only the width counts, so the star becomes square: a width of 100 at a factor of 0.6
        // gives 60 by 60.
        float side = rect->sizeDelta.x * Random::Range(scaleRange.x, scaleRange.y);
        rect->sizeDelta = {side, side};
    }
    const float angle = Random::Value() < 0.5f ? 180.f : -180.f;
    // The turn goes on for as long as the star lives; it dies with the star's transform.
    Tweens::LocalRotate(transform(), {0, 0, angle}, Random::Range(rotationDurationRange.x, rotationDurationRange.y))
        .SetEase(rotationEase)
        .SetLoops(-1, engine::tween::LoopType::Incremental);

    auto sequence = Tweens::Sequence(engine::tween::TweenManager::Of(gameObject()));
    sequence.AppendInterval(0.2f);
    sequence.Join(
        Tweens::LocalMove(transform(), end, Random::Range(moveDurationRange.x, moveDurationRange.y)).SetEase(moveEase));
    // Without a canvas group the star vanishes once the move is over.
    if (auto* group = canvasGroup.get()) sequence.Append(Tweens::Fade(*group, 0, fadingDuration).SetEase(fadeEase));
    engine::scene::Ref<StarView> self(this);
    sequence.OnComplete([self] {
        if (self) self->gameObject().world().Destroy(self->gameObject());
    });
    sequence.SetId(movementId).SetTarget(&gameObject());
}

void StarView::OnDestroy() {
    // MoveTo made the game object the sequence's target, so this ends the sequence if the star
    // goes early.
    Tweens::Kill(&gameObject());
}

}  // namespace gb::ui
