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
    void Inject(engine::di::Injector& in) override { in(panel_); }
    void Prepare() override {
        panel_->AddToggle("System", {"Slow motion",
                                     [] { return engine::app::Engine::Current().clock().timeScale() < 1.f; },
                                     [](bool on) { engine::app::Engine::Current().clock().SetTimeScale(on ? 0.25f : 1.f); }});
        panel_->AddToggle("System", {"Pause game time",
                                     [] { return engine::app::Engine::Current().clock().timeScale() == 0.f; },
                                     [](bool on) { engine::app::Engine::Current().clock().SetTimeScale(on ? 0.f : 1.f); }});
    }

private:
    DebugPanel* panel_ = nullptr;
};

}  // namespace

void DebugPanelInstaller::InstallBindings() {
    container().Bind<DebugPanel>().AsSingle();
    container().BindInterfacesAndSelfTo<DebugPanelView>().AsSingle();
    container().BindInterfacesTo<DebugActionScript>().AsSingle();
}

std::shared_ptr<core::IModuleInitializer> DebugPanelInstaller::ModuleInitializer() {
    return std::make_shared<DebugPanelInitializer>();
}

}  // namespace gb::debug
