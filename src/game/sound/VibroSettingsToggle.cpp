/*
 * Links a settings toggle to the vibration switch: Current reads it and Write changes it, both
 * through the IVibrations that Inject supplies.
 */
#include "game/sound/VibroSettingsToggle.h"

#include "engine/di/Container.h"
#include "game/sound/IVibrations.h"

namespace gb::sound {

void VibroSettingsToggle::Inject(engine::di::Injector& in) {
    SettingsToggle::Inject(in);
    in(vibrations_);
}
bool VibroSettingsToggle::Current() const {
    return vibrations_->Enabled();
}
void VibroSettingsToggle::Write(bool state) {
    vibrations_->SetEnabled(state);
}

}  // namespace gb::sound
