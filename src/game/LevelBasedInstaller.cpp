/*
 * Wires the level flow: it declares the signals, binds the level services and gives most signals
 * an ordered list of commands. Control moves from list to list because many of them end in a
 * SignalWrapper for the next signal, so a level runs as a chain such as LevelCompleted,
 * SwitchingToHome, SwitchingToGame, LevelStarted. A failed or restarted level takes the shorter
 * way through SkippingHome instead. InstallBindings declares the signals before it binds the
 * command lists to them, and the signal bus must already be resolvable from the container when it
 * runs.
 */
#include "game/LevelBasedInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/ads/ShowLevelFailedAdCommand.h"
#include "game/arena/PrefabAreaFactory.h"
#include "game/arena/PrefabLevelBuilder.h"
#include "game/arena/PrefabLevelsValidator.h"
#include "game/cameras/SwitchToEndCamera.h"
#include "game/cameras/SwitchToGameCamera.h"
#include "game/core/BindSignalCommandToBinder.h"
#include "game/core/SignalWrapper.h"
#include "game/core/WaitFrameCommand.h"
#include "game/crafting/SetUnlockedCrystalAsLastCommand.h"
#include "game/craftingroom/LoadCraftingSceneCommand.h"
#include "game/craftingroom/UnloadCraftingSceneCommand.h"
#include "game/flow/LevelDebugActions.h"
#include "game/flow/LoadLevelCommand.h"
#include "game/flow/MoveToNextLevelCommand.h"
#include "game/flow/PrepareCurrentLevelCommand.h"
#include "game/flow/PrepareLevelViewCommand.h"
#include "game/flow/StartLevelCommand.h"
#include "game/flow/UnloadLevelCommand.h"
#include "game/flow/WaitAfterLevelCompletingCommand.h"
#include "game/flow/WaitAfterLevelFailingCommand.h"
#include "game/input/DisableInputCommand.h"
#include "game/input/DisableJoystickView.h"
#include "game/input/EnableInputCommand.h"
#include "game/input/EnableJoystickView.h"
#include "game/levels/AddCurrentLevelItemsToBackpackCommand.h"
#include "game/levels/LevelConfigProvider.h"
#include "game/levels/LevelProvider.h"
#include "game/levels/LevelReadyToStart.h"
#include "game/levels/LevelStateTracker.h"
#include "game/levels/PrepareLevel.h"
#include "game/levels/TimeCounter.h"
#include "game/levels/TimeCounterController.h"
#include "game/signals/ILevelEnded.h"
#include "game/signals/ILevelEnding.h"
#include "game/signals/LevelCompleted.h"
#include "game/signals/LevelCompleting.h"
#include "game/signals/LevelFailed.h"
#include "game/signals/LevelFailing.h"
#include "game/signals/LevelRestarting.h"
#include "game/signals/LevelStarted.h"
#include "game/signals/ProcessFail.h"
#include "game/signals/SkippingHome.h"
#include "game/signals/SwitchingToGame.h"
#include "game/signals/SwitchingToHome.h"
#include "game/signals/TrackLevelCompliting.h"
#include "game/spawning/DeactivateAllCharactersCommand.h"
#include "game/spawning/PrepareCharactersCommand.h"
#include "game/spawning/SpawnCharactersCommand.h"
#include "game/spawning/StartCharacterBehavioursCommand.h"
#include "game/ui/CloseWindowCommand.h"
#include "game/ui/CraftingWindow.h"
#include "game/ui/GameWindow.h"
#include "game/ui/LevelCompletedWindow.h"
#include "game/ui/LevelFailedWindow.h"
#include "game/ui/ReviveCommand.h"
#include "game/ui/WaitForCountDownCommand.h"
#include "game/ui/WindowCreationWrapper.h"

namespace gb::flow {
namespace {
// There is nothing to prepare here, since the module's work lies in its bindings and command
// lists; ModuleInitializer still returns an object rather than null.
class LevelBasedInitializer : public core::IModuleInitializer {
public:
    void Prepare() override {}
};

// Every signal that has a command list below is declared here, so a new list needs its signal
// added too. LevelReadyToStart, TrackLevelCompliting and ILevelEnded are declared without getting
// a list in this module.
void DeclareSignals(engine::di::SignalBus& bus) {
    bus.DeclareSignal<SwitchingToHome>();
    bus.DeclareSignal<PrepareLevel>();
    bus.DeclareSignal<LevelReadyToStart>();
    bus.DeclareSignal<SkippingHome>();
    bus.DeclareSignal<SwitchingToGame>();
    bus.DeclareSignal<LevelStarted>();
    bus.DeclareSignal<LevelCompleting>();
    bus.DeclareSignal<LevelCompleted>();
    bus.DeclareSignal<ProcessFail>();
    bus.DeclareSignal<LevelRestarting>();
    bus.DeclareSignal<LevelFailing>();
    bus.DeclareSignal<LevelFailed>();
    bus.DeclareSignal<TrackLevelCompliting>();
    // These two are declared by interface type beside the concrete level signals, which lets the
    // ILevelEnding list below be bound to the interface itself.
    bus.DeclareSignal<ILevelEnding>();
    bus.DeclareSignal<ILevelEnded>();
}

// The level flow, one list per signal. Commands of subsystems still to come join their lists
// at the places marked, so each list keeps the order the flow needs.
void BindCommandLists(engine::di::Container& c) {
    using core::BindSignalToCommand;
    using core::SignalWrapper;

    // Going home: the joystick view goes first, the crafting scene is loaded before its window is
    // created, and input comes back only as the last step, when both are in place.
    BindSignalToCommand<SwitchingToHome>(c)
        .To<input::DisableJoystickView>()
        .To<craftingroom::LoadCraftingSceneCommand>()
        .To<ui::WindowCreationWrapper<ui::CraftingWindow>>()
        .To<input::EnableInputCommand>();

    // Leaving home undoes the list above: the crafting scene is unloaded, the level is prepared
    // while the crafting window is still open, and the window closes just before LevelStarted
    // takes over.
    BindSignalToCommand<SwitchingToGame>(c)
        .To<craftingroom::UnloadCraftingSceneCommand>()
        .To<PrepareCurrentLevelCommand>()
        .To<ui::CloseWindowCommand<ui::CraftingWindow>>()
        .To<SignalWrapper<LevelStarted>>();

    // The way into a level without the crafting room, used after a failure or a restart. It hands
    // over to SwitchingToGame, so on this path PrepareCurrentLevelCommand runs here and once more
    // in that list.
    BindSignalToCommand<SkippingHome>(c).To<PrepareCurrentLevelCommand>().To<SignalWrapper<SwitchingToGame>>();

    // Loading stands before the view step, which works on the level that was loaded.
    BindSignalToCommand<PrepareLevel>(c).To<LoadLevelCommand>().To<PrepareLevelViewCommand>();

    // Characters are prepared, then spawned, and only then does the camera switch to the game.
    // Behaviours and input come after the countdown, so neither the characters nor the player act
    // while it runs; moving either step above WaitForCountDownCommand would give that side a head
    // start.
    BindSignalToCommand<LevelStarted>(c)
        .To<input::EnableJoystickView>()
        .To<ui::WindowCreationWrapper<ui::GameWindow>>()
        .To<StartLevelCommand>()
        .To<spawning::PrepareCharactersCommand>()
        .To<spawning::SpawnCharactersCommand>()
        .To<cameras::SwitchToGameCamera>()
        .To<ui::WaitForCountDownCommand>()
        .To<spawning::StartCharacterBehavioursCommand>()
        .To<input::EnableInputCommand>();

    // The tracking signal goes out after the wait and before the window is created, so it does not
    // depend on what the player does in that window.
    BindSignalToCommand<LevelCompleting>(c)
        .To<WaitAfterLevelCompletingCommand>()
        .To<SignalWrapper<TrackLevelCompliting>>()
        .To<ui::WindowCreationWrapper<ui::LevelCompletedWindow>>();

    // The shared clean-up when a level is ending: input off, end camera, characters deactivated,
    // game window closed. The LevelCompleting and LevelFailing lists hold none of these steps, so
    // a change to the common ending belongs here.
    BindSignalToCommand<ILevelEnding>(c)
        .To<input::DisableInputCommand>()
        .To<cameras::SwitchToEndCamera>()
        .To<spawning::DeactivateAllCharactersCommand>()
        .To<ui::CloseWindowCommand<ui::GameWindow>>();

    // The steps that concern the finished level, its crystal and its items, stand before
    // MoveToNextLevelCommand; after it the current level would be a different one. Unloading
    // follows, and the flow then returns home.
    BindSignalToCommand<LevelCompleted>(c)
        .To<crafting::SetUnlockedCrystalAsLastCommand>()
        .To<levels::AddCurrentLevelItemsToBackpackCommand>()
        .To<MoveToNextLevelCommand>()
        .To<UnloadLevelCommand>()
        .To<SignalWrapper<SwitchingToHome>>();

    // The revive step stands between the failure and LevelFailing, so the failing list with its
    // wait and window comes after it.
    BindSignalToCommand<ProcessFail>(c).To<ui::ReviveCommand>().To<SignalWrapper<LevelFailing>>();

    BindSignalToCommand<LevelFailing>(c)
        .To<WaitAfterLevelFailingCommand>()
        .To<ui::WindowCreationWrapper<ui::LevelFailedWindow>>();

    // The ad is shown before the flow goes on to SkippingHome, so the next attempt does not start
    // behind it.
    BindSignalToCommand<LevelFailed>(c).To<ads::ShowLevelFailedAdCommand>().To<SignalWrapper<SkippingHome>>();

    // Same way back as after a failure, but with a one-frame wait in place of the ad.
    BindSignalToCommand<LevelRestarting>(c).To<core::WaitFrameCommand>().To<SignalWrapper<SkippingHome>>();
}
}  // namespace

std::shared_ptr<core::IModuleInitializer> LevelBasedInstaller::ModuleInitializer() {
    return std::make_shared<LevelBasedInitializer>();
}

void LevelBasedInstaller::InstallBindings() {
    auto& c = container();
    c.Bind<levels::ILevelBuilder>().To<arena::PrefabLevelBuilder>().AsSingle();
    c.BindInterfacesTo<levels::LevelProvider>().AsSingle();
    c.Bind<levels::ILevelConfigProvider>().To<levels::LevelConfigProvider>().AsSingle();
    c.Bind<levels::ILevelsValidator>().To<arena::PrefabLevelsValidator>().AsSingle();
    c.BindInterfacesTo<levels::LevelStateTracker>().AsSingle();
    c.BindInterfacesTo<levels::TimeCounterController>().AsSingle();
    // Transient, unlike the single bindings around it: each request gets its own counter, so two
    // users never share a running time.
    c.Bind<levels::ITimeCounter>().To<levels::TimeCounter>().AsTransient();
    // Bound to itself as well as to its interfaces, so it can also be requested as
    // PrefabAreaFactory.
    c.BindInterfacesAndSelfTo<arena::PrefabAreaFactory>().AsSingle();
    // The bus is resolved while bindings are still being installed, and the declarations have to
    // come before the command lists that refer to them.
    DeclareSignals(c.Resolve<engine::di::SignalBus>());
    BindCommandLists(c);
    c.BindInterfacesTo<LevelDebugActions>().AsSingle();
}

}  // namespace gb::flow
