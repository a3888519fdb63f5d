/*
 * Builds the debug panel's sound controls once, in Prepare, from callbacks that act directly on
 * the sound and vibration services. The toggles read the services through getters, so they can
 * show changes made elsewhere.
 */
#include "game/sound/SoundDebugPage.h"

#include "engine/core/EnumNames.h"
#include "engine/di/Container.h"
#include "game/debug/DebugPanel.h"
#include "game/sound/ISounds.h"
#include "game/sound/IVibrations.h"

namespace gb::sound {

void SoundDebugPage::Inject(engine::di::Injector& in) {
    in(panel_)(sounds_)(vibrations_);
}

void SoundDebugPage::Prepare() {
    // The callbacks capture these references and not this, so they do not depend on the page
    // staying alive, only on the services.
    ISounds& sounds = *sounds_;
    IVibrations& vibrations = *vibrations_;
    panel_->AddToggle(kPage, {"Sound", [&sounds] { return sounds.SoundsEnabled(); },
                              [&sounds](bool on) { sounds.SetSoundsEnabled(on); }});
    panel_->AddToggle(kPage, {"Music", [&sounds] { return sounds.MusicEnabled(); },
                              [&sounds](bool on) { sounds.SetMusicEnabled(on); }});
    panel_->AddToggle(kPage, {"Vibrations", [&vibrations] { return vibrations.Enabled(); },
                              [&vibrations](bool on) { vibrations.SetEnabled(on); }});
    panel_->AddActionGroup(
        kPage,
        {"Mute as an ad does", {{"Mute", [&sounds] { sounds.Mute(); }}, {"Unmute", [&sounds] { sounds.Unmute(); }}}});
    debug::DebugPanel::ActionGroup tester{"Vibration tester", {}};
    for (const auto& [type, name] : GbEnumTable(HapticType{})) {
        // None is not a vibration, so it gets no button; a preset added to the enum's name table
        // gets one by itself.
        if (type == HapticType::None) continue;
        tester.actions.push_back({"Vibrate " + std::string(name), [&vibrations, type] { vibrations.Impact(type); }});
    }
    panel_->AddActionGroup(kPage, std::move(tester));
}

}  // namespace gb::sound
