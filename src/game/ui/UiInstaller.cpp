#include "game/ui/UiInstaller.h"

#include "engine/di/Container.h"
#include "game/ui/UiBuilder.h"

namespace gb::ui {

void UiInstaller::InstallBindings() {
    container().BindInterfacesAndSelfTo<UiBuilder>().AsSingle();
}

}  // namespace gb::ui
