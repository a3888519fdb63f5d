/*
 * Binds FakeAdProvider as the single ad provider unless the container already has one, so an
 * earlier binding wins.
 */
#include "game/ads/fake/FakeAdInstaller.h"

#include "engine/di/Container.h"
#include "game/ads/fake/FakeAdProvider.h"

namespace gb::ads {

void FakeAdInstaller::InstallBindings() {
    auto& c = container();
    if (!c.HasBinding(typeid(IAdProvider))) c.Bind<IAdProvider>().To<FakeAdProvider>().AsSingle();
}

}  // namespace gb::ads
