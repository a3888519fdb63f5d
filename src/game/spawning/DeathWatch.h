#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/combat/Entity.h"

namespace gb::spawning {

// Death subscriptions on a battle's cars that can be dropped all at once, also after some of
// the cars were destroyed (their entities took their subscriptions with them).
class DeathWatch {
public:
    DeathWatch() = default;
    DeathWatch(const DeathWatch&) = delete;
    DeathWatch& operator=(const DeathWatch&) = delete;
    ~DeathWatch() { Clear(); }

    void Watch(combat::Entity& entity, std::function<void()> onDeath) {
        auto token = entity.OnDeath().Subscribe([onDeath = std::move(onDeath)](const combat::Hit&) { onDeath(); });
        watched_.push_back({&entity, token});
    }

    void Clear() {
        for (auto& each : watched_)
            if (auto* entity = each.entity.get()) entity->OnDeath().Unsubscribe(each.token);
        watched_.clear();
    }

private:
    struct Watched {
        engine::scene::Ref<combat::Entity> entity;
        tools::Event<const combat::Hit&>::Token token;
    };
    std::vector<Watched> watched_;
};

}  // namespace gb::spawning
