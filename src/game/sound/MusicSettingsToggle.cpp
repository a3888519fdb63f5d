/*
 * Ties a settings toggle to the music switch in ISounds, with the base class handling the control
 * and the signal.
 */
#include "game/sound/MusicSettingsToggle.h"

#include "engine/di/Container.h"
#include "game/sound/ISounds.h"

namespace gb::sound {

void MusicSettingsToggle::Inject(engine::di::Injector& in) {
    SettingsToggle::Inject(in);
    in(sounds_);
}
bool MusicSettingsToggle::Current() const {
    return sounds_->MusicEnabled();
}
void MusicSettingsToggle::Write(bool state) {
    sounds_->SetMusicEnabled(state);
}

}  // namespace gb::sound
