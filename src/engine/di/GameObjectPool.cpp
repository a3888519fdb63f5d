/*
 * Reuses copies of one template through hooks given to a MemoryPool. A new copy is made and
 * injected by the container under holder_, then shown to onCreated_. Spawn takes a copy and moves
 * it to the caller's parent; Despawn gives it back, and the hook hides it and returns it to the
 * holder.
 */
#include "engine/di/GameObjectPool.h"

#include "engine/scene/World.h"

namespace gb::engine::di {

namespace {
// Checked before the pool is built, since building it already makes the initial copies.
std::shared_ptr<const scene::Template> Required(std::shared_ptr<const scene::Template> source) {
    if (!source) throw ArgumentError("A game object pool needs a template");
    return source;
}
}  // namespace

// Building pool_ can already run the create hook, which reads the other four members, so pool_
// must stay declared last. The hooks capture this, so the object must keep its address.
GameObjectPool::GameObjectPool(Container& container, std::shared_ptr<const scene::Template> source,
                               PoolSettings settings, scene::Transform* holder, CreatedHook onCreated)
    : container_(container),
      source_(Required(std::move(source))),
      holder_(holder),
      onCreated_(std::move(onCreated)),
      pool_(settings, {
                          .create =
                              [this] {
                                  scene::InstantiateOptions options;
                                  options.parent = holder_;
                                  auto& go = container_.InstantiatePrefab(*source_, options);
                                  if (onCreated_) onCreated_(go);
                                  return std::static_pointer_cast<scene::GameObject>(go.shared_from_this());
                              },
                          .onSpawned = [](scene::GameObject& go) { go.SetActive(true); },
                          .onDespawned =
                              [this](scene::GameObject& go) {
                                  // Hidden before the move, so it doesn't show up active under the
                                  // holder.
                                  go.SetActive(false);
                                  go.transform().SetParent(holder_, false);
                              },
                          .onDropped =
                              [](scene::GameObject& go) {
                                  // Destroyed already when the world went first.
                                  if (!go.IsDestroyed()) go.world().Destroy(go);
                              },
                      }) {}

scene::GameObject& GameObjectPool::Spawn(scene::Transform* parent) {
    scene::GameObject& go = pool_.Spawn();
    // Until here the copy still sits under holder_, where it was made or returned.
    go.transform().SetParent(parent, false);
    return go;
}

void GameObjectPool::Despawn(scene::GameObject& object) { pool_.Despawn(object); }

}  // namespace gb::engine::di
