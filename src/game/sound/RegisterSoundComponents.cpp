/*
 * Registers the sound components, along with the engine's haptic source, in the scene's component
 * registry. It has to run before a template that names one of them is built. A new component that
 * templates should name needs its own line here as well as its header above.
 */
#include "game/sound/RegisterSoundComponents.h"

#include "engine/app/HapticSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/sound/AdvancedVibrationButton.h"
#include "game/sound/ConfigurableVibrationButton.h"
#include "game/sound/ContinuousVibrationButton.h"
#include "game/sound/CountdownSound.h"
#include "game/sound/MusicSettingsToggle.h"
#include "game/sound/PresetVibrationButton.h"
#include "game/sound/SoundObject.h"
#include "game/sound/SoundSettingsToggle.h"
#include "game/sound/SoundsView.h"
#include "game/sound/TapSound.h"
#include "game/sound/TapSoundButton.h"
#include "game/sound/TapSoundToggle.h"
#include "game/sound/VibroSettingsToggle.h"

namespace gb::sound {

void RegisterSoundComponents() {
    using engine::scene::ComponentRegistry;
    // Belongs to the engine's app namespace, unlike the others, but is registered together with
    // them.
    ComponentRegistry::Register<engine::app::HapticSource>();
    ComponentRegistry::Register<SoundsView>();
    ComponentRegistry::Register<SoundObject>();
    ComponentRegistry::Register<TapSound>();
    ComponentRegistry::Register<TapSoundButton>();
    ComponentRegistry::Register<TapSoundToggle>();
    ComponentRegistry::Register<PresetVibrationButton>();
    ComponentRegistry::Register<AdvancedVibrationButton>();
    ComponentRegistry::Register<ConfigurableVibrationButton>();
    ComponentRegistry::Register<ContinuousVibrationButton>();
    // The three switches are registered as concrete classes; their base, SettingsToggle, has pure
    // virtual methods and cannot be created.
    ComponentRegistry::Register<SoundSettingsToggle>();
    ComponentRegistry::Register<MusicSettingsToggle>();
    ComponentRegistry::Register<VibroSettingsToggle>();
    ComponentRegistry::Register<CountdownSound>();
}

}  // namespace gb::sound
