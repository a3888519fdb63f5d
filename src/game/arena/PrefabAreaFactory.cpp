/*
 * Instantiates an arena template under a given parent through the container and returns the
 * PrefabArea on the copy's root.
 */
#include "game/arena/PrefabAreaFactory.h"

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/scene/World.h"
#include "game/arena/PrefabArea.h"

namespace gb::arena {

void PrefabAreaFactory::Inject(engine::di::Injector& in) { in(container_); }

PrefabArea& PrefabAreaFactory::Create(const engine::scene::Template& source, engine::scene::Transform& parent) {
    engine::scene::InstantiateOptions options;
    options.parent = &parent;
    engine::scene::GameObject& copy = container_->InstantiatePrefab(source, options);
    if (auto* area = copy.GetComponent<PrefabArea>()) return *area;
    // Destroyed at once, not at the end of the stage, so the rejected copy is already gone when
    // the exception reaches the caller.
    copy.world().DestroyImmediate(copy);
    throw InvalidOperationError("Template " + source.path + " has no PrefabArea on its root");
}

}  // namespace gb::arena
