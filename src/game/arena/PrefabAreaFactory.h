#pragma once
#include "engine/di/Interfaces.h"
#include "engine/scene/Template.h"

namespace gb::engine::di {
class Container;
class Injector;
}  // namespace gb::engine::di
namespace gb::engine::scene {
class Transform;
}

namespace gb::arena {

class PrefabArea;

// Makes arena instances: copies of arena templates whose behaviours are injected before they wake.
class PrefabAreaFactory {
public:
    // No contracts: users ask for the factory itself.
    using Interfaces = engine::di::Interfaces<>;

    void Inject(engine::di::Injector& in);

    // The copy's PrefabArea. Throws InvalidOperationError, leaving nothing behind, when the
    // template's root has none.
    PrefabArea& Create(const engine::scene::Template& source, engine::scene::Transform& parent);

private:
    engine::di::Container* container_ = nullptr;
};

}  // namespace gb::arena
