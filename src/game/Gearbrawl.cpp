#include "game/Gearbrawl.h"

#include "engine/app/Engine.h"
#include "engine/app/StateDump.h"
#include "engine/di/InstallerRegistry.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/AppContext.h"
#include "game/core/AppRoot.h"
#include "game/core/AsyncTools.h"
#include "game/core/ContextInstallersHolder.h"
#include "game/core/CoreInstaller.h"
#include "game/core/CoroutineProvider.h"
#include "game/core/ModuleRegistry.h"
#include "game/core/NextFrameHelper.h"
#include "game/debug/DebugPanelInstaller.h"
#include "game/flow/GameFlowInstaller.h"
#include "game/flow/GameSceneChecker.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/flow/InitialSplash.h"
#include "game/flow/Scenes.h"
#include "game/flow/SimpleSplash.h"
#include "game/input/InputInstaller.h"
#include "game/input/InputLogger.h"
#include "game/tools/RegisterToolsComponents.h"

namespace gb {
using engine::scene::ComponentRegistry;

namespace {

// The application's modules. Equal priorities install in this order, which gives the
// documented installation order; every subsystem adds its module here as it lands.
void RegisterModules(core::ModuleRegistry& modules) {
    modules.Register<core::CoreInstaller>();
    modules.Register<debug::DebugPanelInstaller>();
    modules.Register<flow::GameFlowInstaller>();
    modules.Register<input::InputInstaller>();
}

void RegisterComponents() {
    ComponentRegistry::Register<core::AppRoot>();
    ComponentRegistry::Register<core::CoroutineProvider>();
    ComponentRegistry::Register<flow::InitialSplash>();
    ComponentRegistry::Register<flow::SimpleSplash>();
    ComponentRegistry::Register<flow::GameSceneChecker>();
    ComponentRegistry::Register<input::InputLogger>();
    tools::RegisterToolsComponents();
}

void AddStateKeys() {
    engine::app::StateDump::AddContributor([](nlohmann::json& state) {
        auto* app = engine::di::SceneContext::RootContainer();
        nlohmann::json modules = nlohmann::json::array();
        if (auto* holder = app ? app->TryResolve<core::ContextInstallersHolder>() : nullptr)
            for (auto& name : holder->ModuleNames()) modules.push_back(name);
        state["modules"] = modules;
        auto* started = app ? app->TryResolve<flow::GameStartedAwaiter>() : nullptr;
        state["gameStarted"] = started && started->gameStarted();
    });
}

}  // namespace

void Gearbrawl::RegisterTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterModules(core::ModuleRegistry::Application());
    RegisterComponents();
    engine::di::InstallerRegistry::Register("AppContext", [] { return std::make_unique<core::AppContext>(); });
    AddStateKeys();
}

void Gearbrawl::Boot(engine::app::Engine& engine) {
    RegisterTypes();
    core::AsyncTools::Initialize();
    core::NextFrameHelper::Initialize();
    engine.world().LoadSceneAsync(flow::Scenes::Splash);
}

}  // namespace gb
