/*
 * Subscribes to the countdown view on its own object and turns each step into a sound, passing on
 * whether it is the last.
 */
#include "game/sound/CountdownSound.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/sound/GearbrawlGameSounds.h"
#include "game/ui/CountDownView.h"

namespace gb::sound {

void CountdownSound::Inject(engine::di::Injector& in) {
    in(gameSounds_);
}

void CountdownSound::Awake() {
    countdown_.Reset(gameObject().GetComponent<ui::CountDownView>());
    if (!countdown_) return;
    token_ = countdown_->OnStep.Subscribe([this](std::size_t, bool last) { gameSounds_->CountdownStep(last); });
}

void CountdownSound::OnDestroy() {
    // The callback captures this object's raw pointer, so it must be removed before the object
    // goes. The token stays 0 when Awake found no view.
    if (countdown_ && token_) countdown_->OnStep.Unsubscribe(token_);
}

}  // namespace gb::sound
