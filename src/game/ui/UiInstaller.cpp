#include "game/ui/UiInstaller.h"

#include "engine/di/Container.h"
#include "game/ui/AnimalIcons.h"
#include "game/ui/DefaultIcons.h"
#include "game/ui/Icons.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/UiTapper.h"
#include "game/wallet/WalletIcons.h"

namespace gb::ui {

void UiInstaller::InstallBindings() {
    container().BindInterfacesAndSelfTo<UiBuilder>().AsSingle();
    container().BindInterfacesAndSelfTo<UiTapper>().AsSingle();
    // The icon sets load here rather than with their owners: the views that show them are ours.
    Icons::Register<DefaultIcons>();
    Icons::Register<wallet::WalletIcons>();
    Icons::Register<AnimalIcons>();
}

}  // namespace gb::ui
