/*
 * Keeps shared objects in two lists, active_ for those handed out and inactive_ for those waiting.
 * Spawn() moves an item from the second to the first, growing the pool when none waits, and
 * Despawn() moves it back or lets it go when enough are waiting. The hooks supply the objects and
 * prepare them at each step, and only the create hook is required.
 */
#pragma once
#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

namespace gb::engine::di {

struct PoolSettings {
    enum class Growth { OneAtATime, Double, Disabled };
    int initialSize = 0;
    int maxSize = INT_MAX;  // inactive items kept at most; more are dropped on return
    Growth growth = Growth::OneAtATime;

    template <class V>
    static void Reflect(V& v) {
        v("initialSize", &PoolSettings::initialSize);
        v("maxSize", &PoolSettings::maxSize);
        v("growth", &PoolSettings::growth);
    }
};
GB_ENUM_NAMES(PoolSettings::Growth, OneAtATime, Double, Disabled)

// Reuses objects instead of creating them for every bullet, mine or particle.
// The hooks run as items are handed out and given back.
template <class T>
class MemoryPool {
public:
    struct Hooks {
        std::function<std::shared_ptr<T>()> create;
        std::function<void(T&)> onSpawned;
        std::function<void(T&)> onDespawned;
        std::function<void(T&)> onDropped;  // an item the pool will not keep
    };

    MemoryPool(PoolSettings settings, Hooks hooks) : settings_(settings), hooks_(std::move(hooks)) {
        if (!hooks_.create) throw ArgumentError("A memory pool needs a create hook");
        // The initial fill is not limited by maxSize, which is checked only when an item is
        // returned.
        Grow(settings_.initialSize);
    }
    ~MemoryPool() { Clear(); }
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    T& Spawn() {
        if (inactive_.empty()) {
            // A Disabled pool that is still empty may create one item; with initialSize 0 the
            // first Spawn() works and a second, with that item still out, throws.
            if (settings_.growth == PoolSettings::Growth::Disabled && NumTotal() > 0)
                throw InvalidOperationError("Pool of " + TypeName<T>() + " exceeded its fixed size of " +
                                            std::to_string(NumTotal()));
            int total = NumTotal();
            // Double adds as many items as exist: with 4 out and none waiting it creates 4, hands
            // out one and leaves 3 waiting. From zero it adds 1, as doubling nothing would leave
            // inactive_ empty for the back() below.
            Grow(settings_.growth == PoolSettings::Growth::Double && total > 0 ? total : 1);
        }
        std::shared_ptr<T> item = std::move(inactive_.back());
        inactive_.pop_back();
        T& ref = *item;
        // Listed as active before onSpawned runs, so the hook already sees the item counted as
        // out.
        active_.push_back(std::move(item));
        if (hooks_.onSpawned) hooks_.onSpawned(ref);
        return ref;
    }

    // Finds the item by address with a linear search and throws if it is not out, which also
    // catches a second return of a waiting item.
    void Despawn(T& item) {
        auto it = std::find_if(active_.begin(), active_.end(), [&](auto& p) { return p.get() == &item; });
        if (it == active_.end())
            throw InvalidOperationError("Tried to return an item to the pool of " + TypeName<T>() +
                                        " that is not out of it");
        // Held here so the object outlives its removal from active_ while the hooks run. The last
        // item fills the gap, so the order of Active() changes.
        std::shared_ptr<T> owned = std::move(*it);
        *it = std::move(active_.back());
        active_.pop_back();
        if (hooks_.onDespawned) hooks_.onDespawned(*owned);
        // A dropped item has had onDespawned before onDropped. With maxSize 0 every returned item
        // is dropped.
        if (static_cast<int>(inactive_.size()) >= settings_.maxSize) {
            if (hooks_.onDropped) hooks_.onDropped(*owned);
            return;
        }
        inactive_.push_back(std::move(owned));
    }

    // Drops every item, out or in.
    void Clear() {
        // The lists are emptied before onDropped runs, so the hooks see an empty pool while the
        // local copy keeps the items alive.
        auto all = std::move(active_);
        all.insert(all.end(), inactive_.begin(), inactive_.end());
        active_.clear();
        inactive_.clear();
        if (hooks_.onDropped)
            for (auto& item : all) hooks_.onDropped(*item);
    }

    int NumActive() const { return static_cast<int>(active_.size()); }
    int NumInactive() const { return static_cast<int>(inactive_.size()); }
    int NumTotal() const { return NumActive() + NumInactive(); }
    // Every item handed out and not yet returned.
    const std::vector<std::shared_ptr<T>>& Active() const { return active_; }

private:
    void Grow(int count) {
        for (int i = 0; i < count; ++i) {
            auto item = hooks_.create();
            // New items go through onDespawned too, so they wait in the same state as returned
            // ones.
            if (hooks_.onDespawned) hooks_.onDespawned(*item);
            inactive_.push_back(std::move(item));
        }
    }

    PoolSettings settings_;
    Hooks hooks_;
    std::vector<std::shared_ptr<T>> active_;
    std::vector<std::shared_ptr<T>> inactive_;
};

}  // namespace gb::engine::di
