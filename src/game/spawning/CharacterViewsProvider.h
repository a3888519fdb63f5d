#pragma once
#include <optional>
#include <vector>

#include "engine/di/Interfaces.h"
#include "engine/scene/Ref.h"
#include "game/damagers/IDamagerTargets.h"
#include "game/spawning/ICharacterViewsProvider.h"
#include "game/tools/Event.h"

namespace gb::combat {
class Entity;
struct Hit;
}  // namespace gb::combat

namespace gb::spawning {

// Keeps the cars of the battle as their spawners place them. A car leaves
// AliveCharacters when its entity dies, and every list when its object is destroyed:
// removing the arena therefore empties the lists, and the next battle's cars start
// them afresh. Clear() forgets the placed cars at once.
class CharacterViewsProvider : public ICharacterViewsProvider, public damagers::IDamagerTargets {
public:
    using Interfaces = engine::di::Interfaces<ICharacterViewsProvider, damagers::IDamagerTargets>;

    CharacterViewsProvider() = default;
    CharacterViewsProvider(const CharacterViewsProvider&) = delete;
    CharacterViewsProvider& operator=(const CharacterViewsProvider&) = delete;
    ~CharacterViewsProvider() override { Clear(); }

    // Adds a placed car. A battle has one player car and at most CarList::kCapacity cars;
    // placing a second player car while the first exists, a car beyond the limit or a car
    // twice is an InvalidOperationError that changes nothing.
    void Add(cars::PlayerView& player);
    void Add(cars::BotView& bot);
    void Clear();

    cars::PlayerView* Player() const override;
    std::vector<cars::BotView*> Bots() const override;
    std::vector<cars::CharacterView*> Characters() const override;
    CarList AliveCharacters() const override;
    // AliveCharacters as the homing damagers see them.
    TargetList AliveTargets() const override;

private:
    struct PlacedCar {
        engine::scene::Ref<cars::CharacterView> view;
        engine::scene::Ref<combat::Entity> entity;
        tools::Event<const combat::Hit&>::Token deathToken = 0;
        bool dead = false;
    };

    // Forgets the cars whose objects are gone, then checks that `view` can join.
    void PrepareToAdd(const cars::CharacterView& view);
    PlacedCar Place(cars::CharacterView& view);
    void OnDeath(const cars::CharacterView* view);
    static void Release(PlacedCar& car);
    // The bots in order, then the player, that still exist.
    std::vector<const PlacedCar*> Existing() const;

    std::vector<PlacedCar> bots_;
    std::optional<PlacedCar> player_;
};

}  // namespace gb::spawning
