/*
 * Binds the fake ad provider only when the container has no IAdProvider binding at that moment.
 */
#include "game/fakeads/FakeAdInstaller.h"

#include "engine/di/Container.h"
#include "game/fakeads/FakeAdProvider.h"

namespace gb::ads {

void FakeAdInstaller::InstallBindings() {
    auto& c = container();
    if (!c.HasBinding(typeid(IAdProvider))) c.Bind<IAdProvider>().To<FakeAdProvider>().AsSingle();
}

}  // namespace gb::ads
