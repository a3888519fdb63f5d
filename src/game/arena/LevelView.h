#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"

namespace gb::arena {

class BotSpawner;
class PlayerSpawner;

// What the battle needs to know about an arena: how far the round floor reaches from the
// centre and where the cars start.
class LevelView : public engine::scene::Behaviour {
public:
    float LevelRadius = 5;

    template <class V>
    static void Reflect(V& v) {
        v("LevelRadius", &LevelView::LevelRadius);
    }

    // Gathers the spawners among the arena's objects, in hierarchy order, and numbers the bot
    // spawners by their place in the list.
    void Awake() override;

    // nullptr when the arena has none.
    arena::PlayerSpawner* PlayerSpawner() const { return playerSpawner_; }
    const std::vector<arena::BotSpawner*>& BotSpawners() const { return botSpawners_; }

private:
    // Children of this object, so they live exactly as long as it does.
    arena::PlayerSpawner* playerSpawner_ = nullptr;
    std::vector<arena::BotSpawner*> botSpawners_;
};

}  // namespace gb::arena
