#include "game/input/InputInstaller.h"

#include "engine/di/Container.h"
#include "game/input/HotKeyDebug.h"
#include "game/input/InputProvider.h"
#include "game/input/Joystick.h"

namespace gb::input {
namespace {
// Input is live from the container's start; nothing is left to prepare.
class InputInitializer : public core::IModuleInitializer {
public:
    void Prepare() override {}
};
}  // namespace

void InputInstaller::InstallBindings() {
    container().BindInterfacesTo<InputProvider>().AsSingle();
    container().BindInterfacesTo<HotKeyDebug>().AsSingle();
    container().BindInterfacesAndSelfTo<Joystick>().AsSingle();
}

std::shared_ptr<core::IModuleInitializer> InputInstaller::ModuleInitializer() {
    return std::make_shared<InputInitializer>();
}

}  // namespace gb::input
