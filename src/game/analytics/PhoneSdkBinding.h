#pragma once
#include "engine/di/Container.h"

namespace gb::analytics {

// Binds a phone service's SDK to the build's stand-in unless the build (or a test) already
// bound the vendor's own.
template <class Sdk, class StandIn>
void BindSdkUnlessBound(engine::di::Container& container) {
    if (!container.HasBinding(typeid(Sdk))) container.Bind<Sdk>().template To<StandIn>().AsSingle();
}

}  // namespace gb::analytics
