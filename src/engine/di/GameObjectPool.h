#pragma once
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/MemoryPool.h"

namespace gb::engine::di {

// A pool of template copies: returned objects are hidden under the pool's holder,
// handed-out ones are shown where the caller puts them.
class GameObjectPool {
public:
    GameObjectPool(Container& container, std::shared_ptr<const scene::Template> source, PoolSettings settings,
                   scene::Transform* holder = nullptr);

    scene::GameObject& Spawn(scene::Transform* parent = nullptr);
    void Despawn(scene::GameObject& object);
    const MemoryPool<scene::GameObject>& pool() const { return pool_; }

private:
    Container& container_;
    std::shared_ptr<const scene::Template> source_;
    scene::Transform* holder_;
    MemoryPool<scene::GameObject> pool_;
};

}  // namespace gb::engine::di
