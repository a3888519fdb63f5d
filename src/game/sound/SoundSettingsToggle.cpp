/*
 * Ties a settings toggle to the sound effects switch in ISounds, leaving music to its own toggle.
 */
#include "game/sound/SoundSettingsToggle.h"

#include "engine/di/Container.h"
#include "game/sound/ISounds.h"

namespace gb::sound {

void SoundSettingsToggle::Inject(engine::di::Injector& in) {
    SettingsToggle::Inject(in);
    in(sounds_);
}
bool SoundSettingsToggle::Current() const {
    return sounds_->SoundsEnabled();
}
void SoundSettingsToggle::Write(bool state) {
    sounds_->SetSoundsEnabled(state);
}

}  // namespace gb::sound
