/*
 * Binds the debug registry, its on-screen view and the scripted runner, and supplies the
 * initializer that adds the clock toggles to the registry.
 */
#include "game/debug/DebugPanelInstaller.h"

#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "game/debug/DebugActionScript.h"
#include "game/debug/DebugPanel.h"
#include "game/debug/DebugPanelView.h"

namespace gb::debug {
namespace {

// Adds the options every build has: slow motion and pausing the game's clock.
class DebugPanelInitializer : public core::IModuleInitializer {
public:
    void Inject(engine::di::Injector& in) override { in(panel_)(engine_); }
    void Prepare() override {
        // The toggles kept in the registry hold this clock by reference, so it must outlive their
        // use.
        auto& clock = engine_->clock();
        // Both toggles read and write one time scale, so the last change wins: pausing sets 0,
        // which also shows as slow motion because 0 < 1, and switching either off sets 1.
        panel_->AddToggle("System", {"Slow motion", [&clock] { return clock.timeScale() < 1.f; },
                                     [&clock](bool on) { clock.SetTimeScale(on ? 0.25f : 1.f); }});
        panel_->AddToggle("System", {"Pause game time", [&clock] { return clock.timeScale() == 0.f; },
                                     [&clock](bool on) { clock.SetTimeScale(on ? 0.f : 1.f); }});
    }

private:
    DebugPanel* panel_ = nullptr;
    engine::app::Engine* engine_ = nullptr;
};

}  // namespace

void DebugPanelInstaller::InstallBindings() {
    // Single, so that modules, view and script share the same pages.
    container().Bind<DebugPanel>().AsSingle();
    container().BindInterfacesAndSelfTo<DebugPanelView>().AsSingle();
    container().BindInterfacesTo<DebugActionScript>().AsSingle();
}

std::shared_ptr<core::IModuleInitializer> DebugPanelInstaller::ModuleInitializer() {
    return std::make_shared<DebugPanelInitializer>();
}

}  // namespace gb::debug
