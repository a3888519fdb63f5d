#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::arena {

// Where one computer-driven car starts in an arena, facing along the object's forward axis.
class BotSpawner : public engine::scene::Behaviour {
public:
    // The car's index in the battle's bot list: the spawner's place in its arena's list.
    int botId = 0;

    template <class V>
    static void Reflect(V& v) {
        v("botId", &BotSpawner::botId);
    }
};

}  // namespace gb::arena
