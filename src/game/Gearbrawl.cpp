/*
 * Fills the process-wide registries with the game's types, then starts an engine on the splash
 * scene. Boot calls RegisterTypes first, whose body runs once however many engines are booted, so
 * nothing registered holds on to an engine: the state contributors are handed theirs on each call.
 * All but the last contributor look up their services in that engine's application container. They
 * write their keys even when a service is absent, with an empty, zero, false or null value, so a
 * dump has the same keys at any stage of start-up.
 */
#include "game/Gearbrawl.h"

#include "engine/app/Engine.h"
#include "engine/app/StateDump.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/camera/RegisterCameraComponents.h"
#include "engine/di/Containers.h"
#include "engine/di/InstallerRegistry.h"
#include "engine/di/SceneContext.h"
#include "engine/path/RegisterPathComponents.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameFlowInstaller.h"
#include "game/GearbrawlInstaller.h"
#include "game/LevelBasedInstaller.h"
#include "game/ads/AdDisableSaveData.h"
#include "game/ads/AdsStateJson.h"
#include "game/ads/AdvertisingInstaller.h"
#include "game/ads/ApplovinMaxAdsInstaller.h"
#include "game/ads/InterstitialConfig.h"
#include "game/fakeads/FakeAdInstaller.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsFacebookPlatformInstaller.h"
#include "game/analytics/AnalyticsInstaller.h"
#include "game/analytics/AppsFlyerAnalyticsInstaller.h"
#include "game/analytics/DebugLogAnalyticsInstaller.h"
#include "game/analytics/EventStore.h"
#include "game/analytics/FirebaseAnalyticsInstaller.h"
#include "game/analytics/YandexMetricaAnalyticsInstaller.h"
#include "game/analyticsrouters/FPSCounter.h"
#include "game/analyticsrouters/GameAnalyticsInstaller.h"
#include "game/arena/RegisterArenaComponents.h"
#include "game/arenabounds/InvertedMeshCollider.h"
#include "game/arenabounds/RoundBounds.h"
#include "game/arenabounds/RoundWall.h"
#include "game/attacks/RegisterAttackComponents.h"
#include "game/bots/RegisterBotComponents.h"
#include "game/cameras/RegisterCameraComponents.h"
#include "game/cars/RegisterCarComponents.h"
#include "game/carstates/RegisterCarStateComponents.h"
#include "game/combat/RegisterCombatComponents.h"
#include "game/configs/ConfigFillReport.h"
#include "game/configs/ConfigsModuleInstaller.h"
#include "game/configs/ConfigurableRegistry.h"
#include "game/core/AppContext.h"
#include "game/core/AppRoot.h"
#include "game/core/ContextInstallersHolder.h"
#include "game/core/CoreInstaller.h"
#include "game/core/CoroutineProvider.h"
#include "game/core/ModuleRegistry.h"
#include "game/core/NextFrameHelper.h"
#include "game/crafting/CarUsageSave.h"
#include "game/craftingroom/CraftingStateJson.h"
#include "game/craftingroom/RegisterCraftingRoomComponents.h"
#include "game/damagers/RegisterDamagerComponents.h"
#include "game/hintarrows/RegisterHintArrowComponents.h"
#include "game/DebugToolsInstaller.h"
#include "game/debug/DebugPanelInstaller.h"
#include "game/flow/GameSceneChecker.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/flow/InitialSplash.h"
#include "game/flow/Scenes.h"
#include "game/flow/SimpleSplash.h"
#include "game/input/InputInstaller.h"
#include "game/input/InputLogger.h"
#include "game/input/JoystickView.h"
#include "game/levels/IAttemptProvider.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/ILevelStateProvider.h"
#include "game/levels/LastAttemptSave.h"
#include "game/levels/LevelBasedConfigs.h"
#include "game/levels/LevelSave.h"
#include "game/levels/LevelsSettingsConfig.h"
#include "game/levels/UserSave.h"
#include "game/minions/RegisterMinionComponents.h"
#include "game/movement/RegisterMovementComponents.h"
#include "game/saves/ISaveContext.h"
#include "game/saves/ResetSavesDebugComponent.h"
#include "game/saves/SaveComponentTypes.h"
#include "game/saves/SavesInstaller.h"
#include "game/sound/RegisterSoundComponents.h"
#include "game/sound/SoundModule.h"
#include "game/sound/SoundStateJson.h"
#include "game/spawning/BattleStateJson.h"
#include "game/specialweapons/RegisterSpecialWeaponComponents.h"
#include "game/statemachine/RegisterStateMachineComponents.h"
#include "game/tools/RegisterToolsComponents.h"
#include "game/tutorials/RegisterTutorialComponents.h"
#include "game/ui/RegisterUiComponents.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/UiInstaller.h"
#include "game/wallet/Wallet.h"
#include "game/wallet/WalletConfig.h"
#include "game/wallet/WalletInstaller.h"
#include "game/weapons/RegisterWeaponComponents.h"

namespace gb {
using engine::scene::ComponentRegistry;

namespace {

// The application's modules. Equal priorities install in this order, which gives the
// documented installation order; every subsystem adds its module here as it lands.
void RegisterModules(core::ModuleRegistry& modules) {
    modules.Register<core::CoreInstaller>();
    modules.Register<configs::ConfigsModuleInstaller>();
    modules.Register<analytics::AnalyticsInstaller>();
    modules.Register<analytics::GameAnalyticsInstaller>();
    modules.Register<debug::DebugPanelInstaller>();
    modules.Register<saves::SavesInstaller>();
    modules.Register<sound::SoundModule>();
    // Declares GameSceneLoaded, to which GearbrawlInstaller binds commands. Among equal priorities
    // this line therefore has to stay above that one.
    modules.Register<flow::GameFlowInstaller>();
    modules.Register<ads::AdvertisingInstaller>();
    modules.Register<ui::UiInstaller>();
    modules.Register<wallet::WalletInstaller>();
    modules.Register<input::InputInstaller>();
    modules.Register<flow::LevelBasedInstaller>();
    modules.Register<ads::ApplovinMaxAdsInstaller>();
    modules.Register<analytics::YandexMetricaAnalyticsInstaller>();
    modules.Register<analytics::AppsFlyerAnalyticsInstaller>();
    modules.Register<analytics::AnalyticsFacebookPlatformInstaller>();
    modules.Register<analytics::FirebaseAnalyticsInstaller>();
    modules.Register<analytics::DebugLogAnalyticsInstaller>();
    // Its initializer registers the currencies in the MoneyFactory, so whatever lists them has to
    // be prepared later.
    modules.Register<flow::GearbrawlInstaller>();
    // Its Low priority places it after modules of higher priority, and this position counts only
    // among equals. It walks the currency list once, in Prepare, to make its buttons: a currency
    // registered after that would get none.
    modules.Register<flow::DebugToolsInstaller>();
    modules.Register<ads::FakeAdInstaller>();
}

// Makes the component types known to the ComponentRegistry. Types without a group are registered
// here one by one, while the subsystems list theirs in a function of their own, so a new component
// of such a subsystem goes there and needs no change here.
void RegisterComponents() {
    ComponentRegistry::Register<core::AppRoot>();
    ComponentRegistry::Register<core::CoroutineProvider>();
    ComponentRegistry::Register<analytics::FPSCounter>();
    ComponentRegistry::Register<flow::InitialSplash>();
    ComponentRegistry::Register<flow::SimpleSplash>();
    ComponentRegistry::Register<flow::GameSceneChecker>();
    ComponentRegistry::Register<saves::ResetSavesDebugComponent>();
    ComponentRegistry::Register<input::InputLogger>();
    ComponentRegistry::Register<input::JoystickView>();
    tools::RegisterToolsComponents();
    ui::RegisterUiComponents();
    sound::RegisterSoundComponents();
    combat::RegisterCombatComponents();
    attacks::RegisterAttackComponents();
    damagers::RegisterDamagerComponents();
    statemachine::RegisterStateMachineComponents();
    arena::RegisterArenaComponents();
    // These three share the arena namespace but come from the arenabounds folder, and are
    // registered here one by one next to the arena group.
    ComponentRegistry::Register<arena::RoundBounds>();
    ComponentRegistry::Register<arena::InvertedMeshCollider>();
    ComponentRegistry::Register<arena::RoundWall>();
    movement::RegisterMovementComponents();
    bots::RegisterBotComponents();
    cars::RegisterCarComponents();
    weapons::RegisterWeaponComponents();
    specialweapons::RegisterSpecialWeaponComponents();
    minions::RegisterMinionComponents();
    carstates::RegisterCarStateComponents();
    // The game's own camera components. The engine has a function of the same name in another
    // namespace, called at the end of this list; both are needed.
    cameras::RegisterCameraComponents();
    craftingroom::RegisterCraftingRoomComponents();
    tutorials::RegisterTutorialComponents();
    hintarrows::RegisterHintArrowComponents();
    // From here on come the engine's components. The game registers these too, so dropping a line
    // takes that engine subsystem's types out of this registration.
    engine::render::RegisterRenderComponents();
    engine::audio::RegisterAudioComponents();
    engine::physics::RegisterPhysicsComponents();
    engine::path::RegisterPathComponents();
    engine::camera::RegisterCameraComponents();
}

// The settings objects the configuration module fills at start-up, in filling order.
void RegisterConfigurables(configs::ConfigurableRegistry& configurables) {
    configurables.Register<levels::LevelBasedConfigs>();
    configurables.Register<levels::LevelsSettingsConfig>();
    // Unlike the other three, this one brings its own property table: the Defaults member is
    // filled from JSON found under wallet_defaults. The key is spelled out, so renaming the C++
    // member leaves it as it is, while changing the key changes which configuration entry is read.
    configurables.Register<wallet::WalletConfig>([](configs::ConfigPropertyTable<wallet::WalletConfig>& t) {
        t.Json("Defaults", &wallet::WalletConfig::Defaults, {.Key = "wallet_defaults"});
    });
    configurables.Register<ads::InterstitialConfig>();
}

// The blocks of the save document, in the order their owners' modules install.
void RegisterSaveBlocks() {
    // RegisterTypes runs this before Boot asks for the first scene, so the block types are known
    // by the time the start-up sequence gets to applying a save. A new kind of saved data needs
    // its line here as well as its owner's module.
    saves::SaveComponentTypes::Register<wallet::WalletSave>();
    saves::SaveComponentTypes::Register<levels::LevelSave>();
    saves::SaveComponentTypes::Register<levels::LastAttemptSave>();
    saves::SaveComponentTypes::Register<levels::UserSave>();
    saves::SaveComponentTypes::Register<ads::AdDisableSaveData>();
    saves::SaveComponentTypes::Register<crafting::CarUsageSave>();
}

// Each reads the application container of the engine being described.
void AddStateKeys() {
    engine::app::StateDump::AddContributor([](engine::app::Engine& engine, nlohmann::json& state) {
        // Null when the engine has no application container yet. The contributors below repeat
        // this lookup on each dump instead of keeping the pointer, because one registration serves
        // every engine of the process.
        auto* app = engine::di::Containers::Of(engine.world()).application();
        nlohmann::json modules = nlohmann::json::array();
        if (auto* holder = app ? app->TryResolve<core::ContextInstallersHolder>() : nullptr)
            for (auto& name : holder->ModuleNames()) modules.push_back(name);
        // Stays an empty array, not null, when there is no holder, so a reader can loop over it
        // without a check.
        state["modules"] = modules;
        auto* started = app ? app->TryResolve<flow::GameStartedAwaiter>() : nullptr;
        // No awaiter and an awaiter still waiting both read as false.
        state["gameStarted"] = started && started->gameStarted();
    });
    engine::app::StateDump::AddContributor([](engine::app::Engine& engine, nlohmann::json& state) {
        auto* app = engine::di::Containers::Of(engine.world()).application();
        auto* report = app ? app->TryResolve<configs::ConfigFillReport>() : nullptr;
        // Null here means there is no report to show, which a reader can tell apart from a report
        // with nothing in it.
        state["configs"] = report ? report->ToJson() : nlohmann::json(nullptr);
    });
    engine::app::StateDump::AddContributor([](engine::app::Engine& engine, nlohmann::json& state) {
        auto* app = engine::di::Containers::Of(engine.world()).application();
        nlohmann::json wallet = nlohmann::json::object();
        // The container hands out the interface, but the accounts are listed by the concrete
        // Wallet, hence the cast. It yields null both for a missing wallet and for another
        // implementation, and the result is then an empty object. An account of 5 in a currency
        // named Spider becomes {"Spider": 5}. The names are the keys, so two currencies of one
        // name would share an entry.
        if (auto* accounts = dynamic_cast<wallet::Wallet*>(app ? app->TryResolve<wallet::IWallet>() : nullptr))
            for (auto& account : accounts->Accounts()) wallet[account->Currency().Name()] = account->Amount().value;
        state["wallet"] = wallet;
        nlohmann::json blockers = nlohmann::json::array();
        // Looked up separately from the wallet: either half of this contributor can be filled
        // while the other is empty.
        if (auto* context = app ? app->TryResolve<saves::ISaveContext>() : nullptr)
            for (auto blocker : context->SaveBlockers()) blockers.push_back(EnumToString(blocker));
        state["saveBlockers"] = blockers;
    });
    engine::app::StateDump::AddContributor([](engine::app::Engine& engine, nlohmann::json& state) {
        auto* app = engine::di::Containers::Of(engine.world()).application();
        nlohmann::json windows = nlohmann::json::array();
        // The windows are reported by the name of their dynamic type, so renaming a window class
        // also changes the dump.
        if (auto* builder = app ? app->TryResolve<ui::UiBuilder>() : nullptr)
            for (auto& window : builder->CurrentWindows()) windows.push_back(DynamicTypeName(*window));
        state["windows"] = windows;
    });
    engine::app::StateDump::AddContributor([](engine::app::Engine& engine, nlohmann::json& state) {
        auto* app = engine::di::Containers::Of(engine.world()).application();
        auto* progress = app ? app->TryResolve<levels::ILevelProvider>() : nullptr;
        auto* tracker = app ? app->TryResolve<levels::ILevelStateProvider>() : nullptr;
        nlohmann::json level = nullptr;
        // Both providers are needed, and a number of 0 or less counts as no level; in these cases
        // the whole entry stays null.
        if (progress && tracker && progress->CurrentLevelNumber() > 0) {
            // The last three fields start as null so that they are present even if the lookup
            // below throws. Level 12 with no configuration gives number 12 and its state, with id,
            // area and tutorial null.
            level = {{"number", progress->CurrentLevelNumber()},
                     {"state", EnumToString(tracker->CurrentState())},
                     {"id", nullptr},
                     {"area", nullptr},
                     {"tutorial", nullptr}};
            // A saved level the configuration no longer builds has a number but no level.
            try {
                // The lookup has to stay inside the try, since it is the call expected to throw.
                // The exception ends here, so one unknown level does not stop the rest of the
                // dump.
                const levels::Level& current = progress->CurrentLevel();
                level["id"] = current.Config.LevelId;
                level["area"] = current.Config.AreaId;
                level["tutorial"] = current.Config.IsTutorial;
            } catch (const std::exception&) {
            }
        }
        state["level"] = level;
        auto* attempts = app ? app->TryResolve<levels::IAttemptProvider>() : nullptr;
        // Each inner list is a pair that starts with a string, which nlohmann::json reads as an
        // object with two keys. The other branch is wrapped as well because both sides of ?: must
        // come to one type.
        state["attempts"] = attempts ? nlohmann::json{{"current", attempts->CurrentAttempt()},
                                                      {"overall", attempts->OverallStartedLevels()}}
                                     : nlohmann::json(nullptr);
    });
    engine::app::StateDump::AddContributor([](engine::app::Engine& engine, nlohmann::json& state) {
        auto* app = engine::di::Containers::Of(engine.world()).application();
        // These four helpers take the container by reference, so the null check has to be made
        // here, before the call.
        state["battle"] = app ? spawning::BattleStateJson(*app) : nlohmann::json(nullptr);
        state["sound"] = app ? sound::SoundStateJson(*app) : nlohmann::json(nullptr);
        state["ads"] = app ? ads::AdsStateJson(*app) : nlohmann::json(nullptr);
        state["crafting"] = app ? craftingroom::CraftingStateJson(*app) : nlohmann::json(nullptr);
        // The facade and the store are checked one by one: a queue can be reported without a
        // facade, and sent events without a store. A missing one counts as 0, so a zero alone does
        // not prove that the service exists.
        auto* facade = app ? app->TryResolve<analytics::Analytics>() : nullptr;
        auto* store = app ? app->TryResolve<analytics::EventStore>() : nullptr;
        nlohmann::json platforms = nlohmann::json::array();
        if (facade)
            for (auto* platform : facade->Platforms()) platforms.push_back(DynamicTypeName(*platform));
        state["analytics"] = {{"platforms", platforms},
                              {"sent", facade ? facade->SentEvents() : 0},
                              {"queued", store ? store->CurrentStatus().queued : 0}};
    });
    engine::app::StateDump::AddContributor([](engine::app::Engine& engine, nlohmann::json& state) {
        // Reads the render device and the engine's own info, not the container, so these values do
        // not depend on the application container being there.
        const auto& quality = engine::render::RenderDevice::Of(engine).quality();
        state["quality"] = {{"scale", quality.resolutionScale},
                            {"shadows", quality.shadows},
                            {"effects", quality.effects},
                            {"targetFrameRate", engine.info().targetFrameRate}};
    });
}

}  // namespace

// The static flag turns later calls into no-ops, which is what lets Boot call this for each
// engine. Without it a second engine would register the modules, blocks and contributors again in
// the same process-wide registries.
void Gearbrawl::RegisterTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterModules(core::ModuleRegistry::Application());
    RegisterComponents();
    RegisterSaveBlocks();
    RegisterConfigurables(configs::ConfigurableRegistry::Application());
    // Registers a factory under a name, not an object: each call of the lambda makes a new
    // AppContext, so engines in one process need not share one. The string is the lookup key and
    // has to match what asks for it.
    engine::di::InstallerRegistry::Register("AppContext", [] { return std::make_unique<core::AppContext>(); });
    AddStateKeys();
}

// The order matters: types first, then the per-engine helper, and the scene last, because loading
// it sets off code that relies on both.
void Gearbrawl::Boot(engine::app::Engine& engine) {
    RegisterTypes();
    // Called for its effect on this engine alone; nothing is kept from it here.
    core::NextFrameHelper::Of(engine);
    engine.world().LoadSceneAsync(flow::Scenes::Splash);
}

}  // namespace gb
