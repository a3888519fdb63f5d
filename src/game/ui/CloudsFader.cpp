/*
 * Times a window's opening and closing against the clouds found in Awake. Both fades start the
 * clouds, wait `duration` in a delayed call, report back and then let the clouds part.
 */
#include "game/ui/CloudsFader.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace gb::ui {
using engine::tween::Tweens;

void CloudsFader::Awake() {
    // The clouds object rests hidden between transitions.
    clouds_ = gameObject().world().FindObjectOfType<CloudsTransition>(true);
}

void CloudsFader::FadeIn(Finished onFinished) {
    if (!clouds_) {
        if (onFinished) onFinished();
        return;
    }
    gameObject().SetActive(false);
    clouds_->StartClouds();
    // The window may be destroyed during the wait, so the callback holds a Ref and tests it. The
    // clouds are stopped either way, or they would stay over the screen.
    engine::scene::Ref<CloudsFader> self(this);
    Tweens::DelayedCall(engine::tween::TweenManager::Of(gameObject()), duration,
                        [self, clouds = clouds_, onFinished = std::move(onFinished)] {
                            if (self) {
                                self->gameObject().SetActive(true);
                                if (onFinished) onFinished();
                            }
                            if (clouds) clouds->StopClouds();
                        });
}

void CloudsFader::FadeOut(Finished onFinished) {
    if (!clouds_) {
        if (onFinished) onFinished();
        return;
    }
    clouds_->StartClouds();
    engine::scene::Ref<CloudsFader> self(this);
    Tweens::DelayedCall(engine::tween::TweenManager::Of(gameObject()), duration,
                        [self, clouds = clouds_, onFinished = std::move(onFinished)] {
                            // Runs before StopClouds, so whatever the caller does to the window
                            // happens while the clouds have not yet begun to part.
                            if (onFinished && self) onFinished();
                            if (clouds) clouds->StopClouds();
                        });
}

}  // namespace gb::ui
