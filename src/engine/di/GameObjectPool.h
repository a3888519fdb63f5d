#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/MemoryPool.h"

namespace gb::engine::di {

// A pool of template copies: returned objects are hidden under the pool's holder,
// handed-out ones are shown where the caller puts them. `onCreated` sees each copy once, as it
// is made (hidden, before it is first handed out): what a copy needs set up for every use is
// set up there, not on every Spawn.
class GameObjectPool {
public:
    using CreatedHook = std::function<void(scene::GameObject&)>;

    GameObjectPool(Container& container, std::shared_ptr<const scene::Template> source, PoolSettings settings,
                   scene::Transform* holder = nullptr, CreatedHook onCreated = {});

    scene::GameObject& Spawn(scene::Transform* parent = nullptr);
    void Despawn(scene::GameObject& object);
    const MemoryPool<scene::GameObject>& pool() const { return pool_; }

private:
    Container& container_;
    std::shared_ptr<const scene::Template> source_;
    scene::Transform* holder_;
    CreatedHook onCreated_;
    MemoryPool<scene::GameObject> pool_;
};

}  // namespace gb::engine::di
