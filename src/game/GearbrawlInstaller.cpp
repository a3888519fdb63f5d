/*
 * Binds the services of the game proper into the module's container and registers its currencies.
 * InstallBindings only describes how services are made and which commands follow GameSceneLoaded;
 * the initializer then works on the injected MoneyFactory in Prepare. AsSingle gives one shared
 * instance per binding, and NonLazy marks the services that are to be built even if nothing asks
 * for them. The pools and the autoplayer add their bindings through functions of their own at the
 * end.
 */
#include "game/GearbrawlInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/arena/LevelCustomizationSettings.h"
#include "game/arena/LevelViewProvider.h"
#include "game/arenabounds/CreaturesToHoldInBounds.h"
#include "game/autoplay/AutoplayBindings.h"
#include "game/cars/CarPrefabSettings.h"
#include "game/combat/CharacterManager.h"
#include "game/combat/CharacterProvider.h"
#include "game/combat/EntityProvider.h"
#include "game/core/BindSignalCommandToBinder.h"
#include "game/core/GameObjectDiFactory.h"
#include "game/core/SignalWrapper.h"
#include "game/crafting/CraftedWeaponsProvider.h"
#include "game/crafting/CrystalLevelProvider.h"
#include "game/crafting/FetchNewCurrenciesCommand.h"
#include "game/crafting/LastCrystalProvider.h"
#include "game/crafting/MissingCurrenciesFetcher.h"
#include "game/crafting/NewCurrenciesFetcher.h"
#include "game/crafting/PlayerCraftStatistic.h"
#include "game/crafting/RegisterCurrencies.h"
#include "game/crafting/WeaponCrafter.h"
#include "game/crafting/WeaponCraftingSettings.h"
#include "game/craftingroom/CarModelSettings.h"
#include "game/craftingroom/CraftingCrystalsFactory.h"
#include "game/craftingroom/CraftingCrystalsSettings.h"
#include "game/craftingroom/CraftingRoomDebugActions.h"
#include "game/craftingroom/PlayerWeaponFactory.h"
#include "game/damagers/BindDamagerPools.h"
#include "game/levels/AttemptProvider.h"
#include "game/levels/LevelWeaponProvider.h"
#include "game/levels/UserDataProvider.h"
#include "game/minions/BindMinionPool.h"
#include "game/signals/CraftingEnded.h"
#include "game/signals/CraftingHandsChanged.h"
#include "game/signals/GameSceneLoaded.h"
#include "game/signals/SwitchingToHome.h"
#include "game/sound/GearbrawlGameSounds.h"
#include "game/sound/GearbrawlSoundSettings.h"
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
    // Has to run before Prepare, which dereferences the pointer without a check.
    void Inject(engine::di::Injector& in) override { in(moneyFactory_); }

    // DebugToolsInitializer builds its currency buttons from the same factory, so this has to come
    // before its Prepare.
    void Prepare() override { crafting::RegisterCurrencies(*moneyFactory_); }

private:
    wallet::MoneyFactory* moneyFactory_ = nullptr;
};

}  // namespace

// The game's services, in the order the game relies on; services of subsystems still to come
// join at the places marked.
void GearbrawlInstaller::InstallBindings() {
    auto& c = container();
    c.Bind<sound::GearbrawlSoundSettings>().FromResourceSettings();
    // Three contracts, one object: code that asks for GameSounds gets the very instance that is
    // initialised through IInitializable. Binding them separately would give each its own.
    c.Bind<sound::GameSounds, sound::GearbrawlGameSounds, engine::di::IInitializable>()
        .To<sound::GearbrawlGameSounds>()
        .AsSingle()
        .NonLazy();
    // A component cannot live without a game object, so the binding makes one to carry it.
    c.Bind<tools::PauseTracker>().FromNewComponentOnNewGameObject().AsSingle();
    c.Bind<arena::ILevelViewProvider>().To<arena::LevelViewProvider>().AsSingle();
    c.BindInterfacesTo<levels::AttemptProvider>().AsSingle();
    auto& signalBus = c.Resolve<engine::di::SignalBus>();
    // Both signals are declared in this module, next to the crafting services, before the bindings
    // that follow.
    signalBus.DeclareSignal<flow::CraftingEnded>();
    signalBus.DeclareSignal<flow::CraftingHandsChanged>();
    // Carries the start-up chain on from GameFlowInstaller, which declares GameSceneLoaded and
    // lists it after the scene switch. The currency step stands before SwitchingToHome, so
    // swapping the two would put the home switch ahead of the fetch.
    core::BindSignalToCommand<GameSceneLoaded>(c)
        .To<crafting::FetchNewCurrenciesCommand>()
        .To<core::SignalWrapper<SwitchingToHome>>();
    c.Bind<crafting::NewCurrenciesFetcher>().AsSingle();
    c.Bind<crafting::MissingCurrenciesFetcher>().AsSingle();
    // Can be asked for by its class as well as by its interfaces, with one instance behind both.
    // The provider on the next line is bound by its interfaces alone, so asking for that class
    // would not find this binding.
    c.BindInterfacesAndSelfTo<crafting::WeaponCrafter>().AsSingle();
    c.BindInterfacesTo<crafting::CraftedWeaponsProvider>().AsSingle();
    c.Bind<craftingroom::PlayerWeaponFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<craftingroom::CraftingRoomDebugActions>().AsSingle();
    // Known only by its interface, yet NonLazy, so it exists before the first request for a level
    // weapon.
    c.Bind<levels::ILevelWeaponProvider>().To<levels::LevelWeaponProvider>().AsSingle().NonLazy();
    c.BindInterfacesTo<crafting::CrystalLevelProvider>().AsSingle();
    c.Bind<crafting::ILastCrystalProvider>().To<crafting::LastCrystalProvider>().AsSingle();
    c.Bind<craftingroom::CraftingCrystalsSettings>().FromResourceSettings().AsSingle();
    c.Bind<craftingroom::CraftingCrystalsFactory>().AsSingle();
    c.Bind<arena::LevelCustomizationSettings>().FromResourceSettings().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<combat::CharacterManager>().AsSingle();
    c.Bind<arena::CreaturesToHoldInBounds>().AsSingle();
    c.BindInterfacesAndSelfTo<combat::CharacterProvider>().AsSingle();
    c.BindInterfacesAndSelfTo<levels::UserDataProvider>().AsSingle();
    // This run of NonLazy services is built without waiting for a request; dropping the mark would
    // leave each one unmade until something resolves it.
    c.BindInterfacesAndSelfTo<spawning::CharactersDeathChecker>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<spawning::CharacterPlacement>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<crafting::PlayerCraftStatistic>().AsSingle().NonLazy();
    c.Bind<cars::CarPrefabSettings>().FromResourceSettings().AsSingle().NonLazy();
    c.Bind<craftingroom::CarModelSettings>().FromResourceSettings().AsSingle();
    c.Bind<crafting::WeaponCraftingSettings>().FromResourceSettings().AsSingle();
    c.BindInterfacesAndSelfTo<combat::EntityProvider>().AsSingle();
    c.Bind<ui::CarDamageViewSettings>().FromResourceSettings().AsSingle().NonLazy();
    // The settings, the pool and the spawner of the damage views are kept together in that order,
    // and all three are NonLazy.
    c.BindInterfacesAndSelfTo<ui::CarDamageViewPool>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<ui::CarDamageViewSpawner>().AsSingle().NonLazy();
    c.Bind<core::GameObjectDiFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<ui::WeaponProgressBar>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<spawning::CharacterViewsProvider>().AsSingle();
    // The pool settings with their pools, filled when the container starts.
    damagers::BindDamagerPools(c);
    // Gets the container itself, so it can add several bindings of its own; they land in the same
    // container as those above.
    minions::BindMinionPool(c);
    // The autoplayer, when the run asked for one.
    autoplay::AutoplayBindings::InstallInto(c);
}

// Returns a new initializer on each call, with a null factory pointer until Inject has filled it.
std::shared_ptr<core::IModuleInitializer> GearbrawlInstaller::ModuleInitializer() {
    return std::make_shared<GearbrawlInitializer>();
}

}  // namespace gb::flow
