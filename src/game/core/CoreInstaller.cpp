/*
 * Binds one CoroutineProvider on a new game object and declares StartApp on a signal bus that must
 * already be resolvable.
 */
#include "game/core/CoreInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/core/CoroutineProvider.h"
#include "game/core/StartApp.h"

namespace gb::core {

void CoreInstaller::InstallBindings() {
    container().Bind<CoroutineProvider>().FromNewComponentOnNewGameObject().AsSingle();
    container().Resolve<engine::di::SignalBus>().DeclareSignal<StartApp>();
}

}  // namespace gb::core
