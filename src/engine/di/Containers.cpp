/*
 * Keeps one world's list of started containers and passes each tick and late tick on to them.
 */
#include "engine/di/Containers.h"

#include <algorithm>
#include <memory>

#include "engine/core/ForEachOfSnapshot.h"
#include "engine/di/Container.h"
#include "engine/scene/World.h"

namespace gb::engine::di {

Containers& Containers::Of(scene::World& world) {
    if (auto* containers = world.FindService<Containers>()) return *containers;
    return world.SetService(std::make_unique<Containers>(world));
}

void Containers::Remove(Container& container) {
    std::erase(started_, &container);
    // Otherwise application() would return a pointer to a disposed container.
    if (application_ == &container) application_ = nullptr;
}

void Containers::Tick() {
    ForEachStarted(&Container::Tick);
}

void Containers::LateTick() {
    ForEachStarted(&Container::LateTick);
}

// A tick may dispose another container (a scene unloading), so each is checked first.
void Containers::ForEachStarted(void (Container::*call)()) {
    core::ForEachOfSnapshot<32>(started_, [this, call](Container* c) {
        // Compares addresses without touching the container, which may have been destroyed earlier
        // in this pass.
        if (std::find(started_.begin(), started_.end(), c) != started_.end()) (c->*call)();
    });
}

}  // namespace gb::engine::di
