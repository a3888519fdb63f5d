#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "engine/di/Interfaces.h"
#include "engine/di/MemoryPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "game/damagers/IPoolableFactory.h"

namespace gb::damagers {

// Keyed pools of scene objects, one per entry of a pool settings asset. Every pool is
// filled to its initial size when the container initialises the pools, before any battle,
// so that a battle creates nothing while a pool has a free object. Objects out of their
// pool are shown; returned ones are hidden under the pools' holder, which lives in the
// scene that survives scene changes, so no scene unload can destroy an object a pool still
// hands out.
template <class Key, class Poolable, class Info, class Settings>
class UniversalPool : public engine::di::IInitializable {
public:
    using Pool = engine::di::MemoryPool<Poolable>;
    using Entry = typename Settings::Entry;
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    virtual ~UniversalPool() {
        pools_.clear();  // drops (destroys) every pooled object first
        if (auto* holder = holder_.get()) holder->world().Destroy(*holder);
    }

    void Inject(engine::di::Injector& in) {
        in(settings_);
        container_ = &in.container();
    }

    void Initialize() override { RegisterAllPools(); }

    // An object of the key's pool (made if the pool has none free and may grow), shown and
    // reinitialised with `info`. If reinitialising fails the object goes straight back.
    Poolable& Spawn(const Key& key, const Info& info) {
        Pool& pool = PoolOf(key);
        Poolable& object = pool.Spawn();
        try {
            object.Reinitialize(info);
        } catch (...) {
            pool.Despawn(object);
            throw;
        }
        return object;
    }

    // Hides the object and gives it back to the key's pool. Returning an object that is not
    // out of that pool is an InvalidOperationError.
    void Despawn(const Key& key, Poolable& object) { PoolOf(key).Despawn(object); }

    // The key's pool; a KeyNotFoundError when the settings list no such pool.
    Pool& PoolOf(const Key& key) {
        auto it = pools_.find(key);
        if (it == pools_.end())
            throw KeyNotFoundError(TypeNameOf(typeid(*this)) + " has no pool for " + key.ToString());
        return *it->second.pool;
    }
    const Settings& PoolSettings() const { return *settings_; }

protected:
    // The factory that makes the objects of one entry's pool.
    virtual std::unique_ptr<IPoolableFactory> CreateFactory(const Entry& entry) = 0;
    // Told of every object made for the key's pool, once, before it is first handed out.
    virtual void OnCreated(Poolable&, const Key&) {}
    engine::di::Container& container() const { return *container_; }

private:
    void RegisterAllPools() {
        auto& world = container().world();
        if (!holder_) {
            auto& holder = world.CreateGameObject(TypeNameOf(typeid(*this)));
            world.DontDestroyOnLoad(holder);
            holder_.Reset(&holder);
        }
        for (const Entry& entry : settings_->pools) {
            KeyedPool keyed;
            keyed.factory = CreateFactory(entry);
            keyed.pool = std::make_unique<Pool>(entry.memoryPoolSettings, Hooks(*keyed.factory, entry));
            // A later entry with the same key replaces an earlier one.
            pools_.insert_or_assign(entry.id, std::move(keyed));
        }
    }

    typename Pool::Hooks Hooks(IPoolableFactory& factory, const Entry& entry) {
        return {
            .create =
                [this, &factory, prefab = entry.prefab, key = entry.id] {
                    std::shared_ptr<Poolable> made = Take(factory.Create(holder_->transform()), prefab);
                    OnCreated(*made, key);
                    return made;
                },
            .onSpawned = [](Poolable& object) { object.gameObject().SetActive(true); },
            .onDespawned =
                [this](Poolable& object) {
                    auto& go = object.gameObject();
                    go.SetActive(false);
                    if (go.transform().parent() != &holder_->transform())
                        go.transform().SetParent(&holder_->transform());
                },
            .onDropped =
                [](Poolable& object) {
                    // Destroyed already when the world went first: then its object is freed too,
                    // and only the behaviour the pool still owns may be asked.
                    if (object.IsDestroyed()) return;
                    auto& go = object.gameObject();
                    if (!go.IsDestroyed()) go.world().Destroy(go);
                },
        };
    }

    // The pool owns the object through its poolable behaviour.
    static std::shared_ptr<Poolable> Take(engine::scene::GameObject& made, const std::string& prefab) {
        Poolable* poolable = made.GetComponent<Poolable>();
        if (!poolable) {
            made.world().DestroyImmediate(made);
            throw InvalidOperationError("Template " + prefab + " has no " + TypeName<Poolable>());
        }
        return std::shared_ptr<Poolable>(poolable->shared_from_this(), poolable);
    }

    std::shared_ptr<Settings> settings_;
    engine::di::Container* container_ = nullptr;
    engine::scene::Ref<engine::scene::GameObject> holder_;
    struct KeyedPool {
        std::unique_ptr<IPoolableFactory> factory;
        std::unique_ptr<Pool> pool;  // declared last: its objects go before their factory
    };
    std::unordered_map<Key, KeyedPool> pools_;
};

}  // namespace gb::damagers
