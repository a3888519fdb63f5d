/*
 * Binds the sound services, their view and settings, and supplies the debug page.
 */
#include "game/sound/SoundModule.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/sound/SettingsChanged.h"
#include "game/sound/SoundDebugPage.h"
#include "game/sound/SoundSettings.h"
#include "game/sound/Sounds.h"
#include "game/sound/SoundsView.h"
#include "game/sound/Vibrations.h"

namespace gb::sound {

void SoundModule::InstallBindings() {
    auto& c = container();
    c.Bind<IVibrations>().To<Vibrations>().AsSingle();
    // GameSounds, the toggles and the debug page reach this object through ISounds.
    c.BindInterfacesAndSelfTo<Sounds>().AsSingle().NonLazy();
    c.Bind<SoundsView>().FromResourcePrefab(kViewTemplate).AsSingle();
    c.Bind<SoundSettings>().FromResourceSettings();
    // SettingsToggle fires this signal when the player changes a switch.
    c.Resolve<engine::di::SignalBus>().DeclareSignal<SettingsChanged>();
}

}  // namespace gb::sound

namespace gb::sound {

std::shared_ptr<core::IModuleInitializer> SoundModule::ModuleInitializer() {
    return std::make_shared<SoundDebugPage>();
}

}  // namespace gb::sound
