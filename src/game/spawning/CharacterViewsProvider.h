#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/di/Interfaces.h"
#include "engine/scene/Ref.h"
#include "game/cars/CarType.h"
#include "game/damagers/IDamagerTargets.h"
#include "game/spawning/ICharacterViewsProvider.h"
#include "game/tools/Event.h"

namespace gb::engine::di {
class Injector;
}
namespace gb::combat {
class Entity;
struct Hit;
}  // namespace gb::combat
namespace gb::arena {
class ILevelViewProvider;
}

namespace gb::spawning {

// Spawns the cars of the battle and keeps them in the order their spawners placed them. A car
// leaves AliveCharacters when its entity dies, and every list when its object is destroyed:
// removing the arena therefore empties the lists, and the next battle's cars start them
// afresh. Clear() forgets the placed cars at once. It also keeps each placed car's score: the
// damaging hits its attacks landed on the other cars, and the cars it killed.
class CharacterViewsProvider : public ICharacterViewsProvider, public damagers::IDamagerTargets {
public:
    using Interfaces = engine::di::Interfaces<ICharacterViewsProvider, damagers::IDamagerTargets>;

    // Every car type a battle may give a car, in enumeration order.
    static const std::array<cars::CarType, 12> allEnums;

    CharacterViewsProvider() = default;
    CharacterViewsProvider(const CharacterViewsProvider&) = delete;
    CharacterViewsProvider& operator=(const CharacterViewsProvider&) = delete;
    ~CharacterViewsProvider() override { Clear(); }

    void Inject(engine::di::Injector& in);

    // Puts the current arena's cars in: first a distinct random type for every bot spawner
    // without one (none of them the player's or a fixed bot's type), then the player's car and
    // every bot's car, which replace the previous battle's lists. Everything is checked before
    // the first car is made: a missing arena or player spawner, a car type without a template,
    // a botId outside the bot list or too few types left for the random choice is an error
    // naming the spawner or the type, and leaves the spawners, the lists and the scene as
    // they were.
    void SpawnCharacters();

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

    struct Score {
        int hitsLanded = 0;
        int kills = 0;
    };
    // The score of a placed car since it was placed; zero for a car that is not placed.
    Score ScoreOf(const cars::CharacterView& view) const;

private:
    struct PlacedCar {
        engine::scene::Ref<cars::CharacterView> view;
        engine::scene::Ref<combat::Entity> entity;
        tools::Event<const combat::Hit&>::Token deathToken = 0;
        tools::Event<const combat::Hit&>::Token hitToken = 0;
        bool dead = false;
        Score score;
    };

    // Forgets the cars whose objects are gone, then checks that `view` can join.
    void PrepareToAdd(const cars::CharacterView& view);
    PlacedCar Place(cars::CharacterView& view);
    void OnDeath(const cars::CharacterView* view, const combat::Hit& hit);
    void OnHit(const combat::Hit& hit);
    // The placed car whose entity made the hit, or nullptr.
    PlacedCar* Attacker(const combat::Hit& hit);
    static void Release(PlacedCar& car);
    // The bots in order, then the player, that still exist.
    std::vector<const PlacedCar*> Existing() const;

    arena::ILevelViewProvider* levelViewProvider_ = nullptr;
    std::vector<PlacedCar> bots_;
    std::optional<PlacedCar> player_;
};

}  // namespace gb::spawning
