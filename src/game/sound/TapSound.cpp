/*
 * Asks GameSounds for a tap, passing the override only when it names a clip and null otherwise.
 */
#include "game/sound/TapSound.h"

#include "engine/di/Container.h"
#include "game/sound/GameSounds.h"

namespace gb::sound {

void TapSound::Inject(engine::di::Injector& in) {
    in(gameSounds_);
}

void TapSound::Tap() {
    gameSounds_->Tap(overrideSound.clip.empty() ? nullptr : &overrideSound);
}

}  // namespace gb::sound
