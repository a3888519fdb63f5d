#pragma once
#include "game/arena/CharacterSpawner.h"
#include "game/cars/CarType.h"

namespace gb::cars {
class BotView;
}

namespace gb::arena {

// Where one computer-driven car starts in an arena, facing along the object's forward axis.
class BotSpawner : public CharacterSpawner<cars::BotView> {
public:
    // None: the battle picks a type for it before the cars are spawned.
    cars::CarType carType = cars::CarType::None;
    // The car's index in the battle's bot list: the spawner's place in its arena's list.
    int botId = 0;

    template <class V>
    static void Reflect(V& v) {
        v("carType", &BotSpawner::carType);
        v("botId", &BotSpawner::botId);
    }

    // The battle record at botId; ArgumentError naming the spawner when botId is outside the
    // battle's bot list.
    const std::shared_ptr<combat::Character>& Character() const;
    // The bot template of `type`, a random one for None; errors name the spawner.
    std::shared_ptr<const engine::scene::Template> CarTemplate(cars::CarType type) const;
    // A car of carType bound to the record at botId.
    cars::BotView& Spawn() override;
};

}  // namespace gb::arena
