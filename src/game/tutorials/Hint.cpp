/*
 * Runs a hint's cycle: Show fades in and then subscribes, the gesture reaches OnAction, which
 * starts the delayed fade-out and stops listening, and the end of that fade raises OnComplete.
 * Derived classes do the subscribing and keep waiting_ in step with it.
 */
#include "game/tutorials/Hint.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/input/IInputProvider.h"

namespace gb::tutorials {
using engine::tween::Tweens;

void Hint::Inject(engine::di::Injector& in) {
    in.Lazy(inputProvider_);
}

void Hint::Awake() {
    if (canvasGroup) canvasGroup->alpha = 0;
}

void Hint::OnDestroy() {
    if (waiting_) Unsubscribe();
    if (canvasGroup) Tweens::Kill(canvasGroup.get());
}

void Hint::Show() {
    if (!canvasGroup) return;
    Tweens::Kill(canvasGroup.get());
    Tweens::Fade(*canvasGroup, 1, showTime).OnComplete([self = engine::scene::Ref<Hint>(this)] {
        // A repeated Show while the hint already listens must not subscribe twice, and the Ref
        // covers a hint destroyed during the fade.
        if (self && !self->waiting_) self->Subscribe();
    });
}

void Hint::Hide() {
    if (!canvasGroup) return;
    Tweens::Fade(*canvasGroup, 0, hideTime)
        .SetDelay(delayBeforeHide)
        .OnComplete([self = engine::scene::Ref<Hint>(this)] {
            if (self) self->OnComplete.Invoke();
        });
}

void Hint::InstantHide() {
    if (canvasGroup) canvasGroup->alpha = 0;
}

void Hint::Cancel() {
    if (waiting_) Unsubscribe();
    // Killed before the alpha is cleared, or a running fade would write over the 0.
    if (canvasGroup) Tweens::Kill(canvasGroup.get());
    InstantHide();
}

void Hint::OnAction() {
    Hide();
    Unsubscribe();
}

}  // namespace gb::tutorials
