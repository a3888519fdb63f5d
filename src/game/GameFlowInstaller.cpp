/*
 * Binds the start-up sequence as one ordered list of commands on the StartApp signal, together
 * with the services and the signal it uses. The splash steps enclose the rest: configuration
 * fetching and save processing begin before the modules start, and the fetched values and the save
 * are applied before the game scene is switched in.
 */
#include "game/GameFlowInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/configs/ApplyFetchedConfigsCommand.h"
#include "game/configs/InitConfigsFetchingCommand.h"
#include "game/core/BindSignalCommandToBinder.h"
#include "game/core/SignalWrapper.h"
#include "game/core/StartApp.h"
#include "game/core/StartModulesCommand.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/flow/InitSplashCommand.h"
#include "game/flow/RemoveSplashCommand.h"
#include "game/flow/Splash.h"
#include "game/flow/SwitchToGameCommand.h"
#include "game/saves/StartProcessingSavesCommand.h"
#include "game/saves/TryUnblockSavesCommand.h"
#include "game/saves/WaitAndApplySaveCommand.h"
#include "game/signals/GameSceneLoaded.h"

namespace gb::flow {
namespace {
// The flow has nothing to prepare at start-up; the module still takes part in it.
class GameFlowInitializer : public core::IModuleInitializer {
public:
    void Prepare() override {}
};
}  // namespace

std::shared_ptr<core::IModuleInitializer> GameFlowInstaller::ModuleInitializer() {
    return std::make_shared<GameFlowInitializer>();
}

void GameFlowInstaller::InstallBindings() {
    auto& c = container();
    // Both names lead to one Splash, so a step that asks for ISplash and one that asks for the
    // class work on the same object.
    c.Bind<ISplash, Splash>().To<Splash>().AsSingle();
    c.BindInterfacesAndSelfTo<GameStartedAwaiter>().AsSingle();
    // Declared ahead of the list, which names it right after the scene switch. GearbrawlInstaller
    // attaches the game's own commands to this signal.
    c.Resolve<engine::di::SignalBus>().DeclareSignal<GameSceneLoaded>();

    // Steps of other subsystems join this list in its order as they are built.
    core::BindSignalToCommand<core::StartApp>(c)
        .To<InitSplashCommand>()
        .To<configs::InitConfigsFetchingCommand>()
        .To<saves::StartProcessingSavesCommand>()
        .To<core::StartModulesCommand>()
        .To<configs::ApplyFetchedConfigsCommand>()
        .To<saves::WaitAndApplySaveCommand>()
        .To<saves::TryUnblockSavesCommand>()
        .To<SwitchToGameCommand>()
        .To<core::SignalWrapper<GameSceneLoaded>>()
        .To<RemoveSplashCommand>();
}

}  // namespace gb::flow
