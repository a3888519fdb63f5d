#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "game/damagers/PoolSettingsEntry.h"

namespace gb::damagers {

// The pools of one pooled family, as a settings asset lists them.
template <class Id>
class PoolsSettings {
public:
    using Entry = PoolSettingsEntry<Id>;

    std::vector<Entry> pools;

    template <class V>
    static void Reflect(V& v) {
        v("pools", &PoolsSettings::pools);
    }

    virtual ~PoolsSettings() = default;

    // The first entry for the key; a KeyNotFoundError names the key when there is none.
    const Entry& GetPoolSettings(const Id& id) const {
        auto it = std::find_if(pools.begin(), pools.end(), [&](const Entry& e) { return e.id == id; });
        if (it == pools.end()) throw KeyNotFoundError(TypeNameOf(typeid(*this)) + " has no pool for " + id.ToString());
        return *it;
    }

    // Keeps only the first entry of each key.
    void RemoveCopies() {
        std::vector<Entry> kept;
        for (const Entry& entry : pools)
            if (std::none_of(kept.begin(), kept.end(), [&](const Entry& k) { return k.id == entry.id; }))
                kept.push_back(entry);
        pools = std::move(kept);
    }
};

}  // namespace gb::damagers
