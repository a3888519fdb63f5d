/*
 * Binds the engine's services in the container, then takes the modules through three steps: find,
 * verify, install. FindModules creates the registry's modules, keeps those that fit the build and
 * platform and sorts them; the same list then goes to VerifyModules and InstallModules. Exceptions
 * from a verifier or an installer are logged, so one failing module does not stop the others.
 * modules_ owns the modules, and the lists passed around hold plain pointers to them.
 */
#include "game/core/AppContext.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/core/ContextInstallersHolder.h"

namespace gb::core {
using engine::core::Log;

namespace {
// A build kind other than Release counts as Debug.
BuildType CurrentBuild() {
    return engine::app::Engine::Current().info().build == engine::core::BuildKind::Release ? BuildType::Release
                                                                                         : BuildType::Debug;
}

PlatformType CurrentPlatform() {
    switch (engine::app::Engine::Current().info().platform) {
        case engine::core::PlatformKind::Android: return PlatformType::Android;
        case engine::core::PlatformKind::IOS: return PlatformType::IOS;
        case engine::core::PlatformKind::Editor: return PlatformType::Editor;
    }
    // Reached when the value is none of the listed kinds.
    return PlatformType::Editor;
}
}  // namespace

void AppContext::InstallBindings() {
    container().Bind<engine::di::SignalBus>().AsSingle();
    // The running engine's services, for whatever the modules bind to receive by injection.
    auto& running = engine::app::Engine::Current();
    container().Bind<engine::app::Engine>().FromInstance(&running);
    container().Bind<engine::async::ThreadPool>().FromInstance(&running.threadPool());
    auto modules = FindModules();
    VerifyModules(modules);
    InstallModules(modules);
}

std::vector<IModuleInstaller*> AppContext::FindModules() {
    // Keeps every created module alive, also those filtered out below. A second call replaces
    // them, and pointers returned earlier must not be used after it.
    modules_ = registry_.CreateAll();
    const BuildType build = CurrentBuild();
    const PlatformType platform = CurrentPlatform();
    std::vector<IModuleInstaller*> found;
    for (auto& module : modules_)
        if (Contains(module->SupportedBuildType(), build) && Contains(module->SupportedPlatformType(), platform))
            found.push_back(module.get());
    // Lower priority numbers come first, and the stable sort keeps the registry's order between
    // equals: priorities 2, 1, 2 become 1, 2, 2 with the two 2s in their old order.
    std::stable_sort(found.begin(), found.end(), [](IModuleInstaller* a, IModuleInstaller* b) {
        return static_cast<int>(a->Priority()) < static_cast<int>(b->Priority());
    });
    std::string names;
    for (auto* module : found) names += (names.empty() ? "" : ", ") + module->Name();
    Log::Info("<color=green>Active modules ordered by priority: " + names + "</color>");
    return found;
}

void AppContext::VerifyModules(const std::vector<IModuleInstaller*>& modules) {
    std::vector<std::string> errors;
    for (auto* module : modules) {
        // A module without a verifier has nothing to check; a verifier that fails is itself a set-up error,
        // and installation goes on regardless.
        IModuleVerifier* verifier = module->Verifier();
        if (!verifier) continue;
        ModuleVerificationResult result;
        try {
            result = verifier->Verify();
        } catch (const std::exception& e) {
            result =
                ModuleVerificationResult::HasError("Verifier of " + module->Name() + " failed: " + Log::Describe(e));
        } catch (...) {
            result = ModuleVerificationResult::HasError("Verifier of " + module->Name() +
                                                        " failed: Exception: unknown error");
        }
        // Errors are collected only from a result that is not verified and carries a list.
        if (!result.Verified && result.Errors)
            errors.insert(errors.end(), result.Errors->begin(), result.Errors->end());
    }
    if (errors.empty()) return;
    Log::Error("<color=red>Some modules wasn't set up correctly, fix following errors:</color>");
    for (auto& error : errors) Log::Info("<color=red>" + error + "</color>");
}

void AppContext::InstallModules(const std::vector<IModuleInstaller*>& modules) {
    // Bound before the loop, so that the first installer can already ask for it.
    container().Bind<ContextInstallersHolder>().FromInstance(std::make_shared<ContextInstallersHolder>(modules));
    constexpr const char* kInstallError = "Error installing {0} module. Exception details:\r\n{1}";
    for (auto* module : modules) {
        try {
            engine::di::Installer* installer = module->ContextInstaller();
            // Thrown into the catch below, so a missing installer is logged like one that fails.
            if (!installer)
                throw InvalidOperationError("Context installer in " + module->Name() + " is null, not installing");
            // Injection goes first because InstallBindings may use what was injected.
            container().Inject(*installer, nullptr, module->Name());
            installer->InstallBindings();
        } catch (const std::exception& e) {
            Log::Error(Format(kInstallError, module->Name(), Log::Describe(e)));
        } catch (...) {
            Log::Error(Format(kInstallError, module->Name(), "Exception: unknown error"));
        }
    }
}

}  // namespace gb::core
