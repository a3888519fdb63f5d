#include "game/GearbrawlInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/arena/LevelCustomizationSettings.h"
#include "game/arena/LevelViewProvider.h"
#include "game/arenabounds/CreaturesToHoldInBounds.h"
#include "game/cars/CarPrefabSettings.h"
#include "game/combat/CharacterManager.h"
#include "game/combat/CharacterProvider.h"
#include "game/combat/EntityProvider.h"
#include "game/core/BindSignalCommandToBinder.h"
#include "game/core/GameObjectDiFactory.h"
#include "game/core/SignalWrapper.h"
#include "game/crafting/LastCrystalProvider.h"
#include "game/crafting/RegisterCurrencies.h"
#include "game/damagers/BindDamagerPools.h"
#include "game/levels/AttemptProvider.h"
#include "game/levels/LevelWeaponProvider.h"
#include "game/levels/UserDataProvider.h"
#include "game/minions/BindMinionPool.h"
#include "game/signals/GameSceneLoaded.h"
#include "game/signals/SwitchingToHome.h"
#include "game/spawning/CharacterPlacement.h"
#include "game/spawning/CharacterViewsProvider.h"
#include "game/spawning/CharactersDeathChecker.h"
#include "game/tools/PauseTracker.h"
#include "game/ui/CarDamageViewPool.h"
#include "game/ui/CarDamageViewSettings.h"
#include "game/ui/CarDamageViewSpawner.h"
#include "game/ui/WeaponProgressBar.h"
#include "game/wallet/MoneyFactory.h"

namespace gb::flow {
namespace {

// Registers the game's currencies before any save is applied.
class GearbrawlInitializer : public core::IModuleInitializer {
public:
    void Inject(engine::di::Injector& in) override { in(moneyFactory_); }

    void Prepare() override { crafting::RegisterCurrencies(*moneyFactory_); }

private:
    wallet::MoneyFactory* moneyFactory_ = nullptr;
};

}  // namespace

// The game's services, in the order the game relies on; services of subsystems still to come
// join at the places marked.
void GearbrawlInstaller::InstallBindings() {
    auto& c = container();
    // The game sounds join here.
    c.Bind<tools::PauseTracker>().FromNewComponentOnNewGameObject().AsSingle();
    c.Bind<arena::ILevelViewProvider>().To<arena::LevelViewProvider>().AsSingle();
    c.BindInterfacesTo<levels::AttemptProvider>().AsSingle();
    // The crafting signals are declared here.
    // Fetching the new currencies joins the list before the wrapper.
    core::BindSignalToCommand<GameSceneLoaded>(c).To<core::SignalWrapper<SwitchingToHome>>();
    // The currency fetchers, the weapon crafter and crafted weapons, and the player weapon factory
    // join here.
    c.Bind<levels::ILevelWeaponProvider>().To<levels::LevelWeaponProvider>().AsSingle().NonLazy();
    // The crystal level provider joins here.
    c.Bind<crafting::ILastCrystalProvider>().To<crafting::LastCrystalProvider>().AsSingle();
    // The crafting crystals settings and factory join here.
    c.Bind<arena::LevelCustomizationSettings>().FromResourceSettings().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<combat::CharacterManager>().AsSingle();
    c.Bind<arena::CreaturesToHoldInBounds>().AsSingle();
    c.BindInterfacesAndSelfTo<combat::CharacterProvider>().AsSingle();
    c.BindInterfacesAndSelfTo<levels::UserDataProvider>().AsSingle();
    c.BindInterfacesAndSelfTo<spawning::CharactersDeathChecker>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<spawning::CharacterPlacement>().AsSingle().NonLazy();
    // The crafting statistics join here.
    c.Bind<cars::CarPrefabSettings>().FromResourceSettings().AsSingle().NonLazy();
    // The car model, weapon crafting and car damage view settings join here.
    c.BindInterfacesAndSelfTo<combat::EntityProvider>().AsSingle();
    c.Bind<ui::CarDamageViewSettings>().FromResourceSettings().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<ui::CarDamageViewPool>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<ui::CarDamageViewSpawner>().AsSingle().NonLazy();
    c.Bind<core::GameObjectDiFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<ui::WeaponProgressBar>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<spawning::CharacterViewsProvider>().AsSingle();
    // The pool settings with their pools, filled when the container starts.
    damagers::BindDamagerPools(c);
    minions::BindMinionPool(c);
}

std::shared_ptr<core::IModuleInitializer> GearbrawlInstaller::ModuleInitializer() {
    return std::make_shared<GearbrawlInitializer>();
}

}  // namespace gb::flow
