/*
 * Spawns a battle's player and bot cars, keeps track of them, and counts hits and kills for each.
 * SpawnCharacters checks the arena and picks the random types before it makes a car, then
 * registers the new cars through Add. Place subscribes to the car's entity, whose events lead to
 * OnDeath and OnHit, and Attacker finds the car to credit. An entry can outlast its view, so
 * lookups skip such entries and PrepareToAdd removes them.
 */
#include "game/spawning/CharacterViewsProvider.h"

#include <algorithm>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/BotSpawner.h"
#include "game/arena/ILevelViewProvider.h"
#include "game/arena/LevelView.h"
#include "game/arena/PlayerSpawner.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/combat/Entity.h"
#include "game/tools/EnumerableExtensions.h"

namespace gb::spawning {
using cars::CarType;

// Random bots draw from this list, so a type left out of it is never picked at random.
const std::array<CarType, 12> CharacterViewsProvider::allEnums{
    CarType::Bat,  CarType::Spider,    CarType::Rino,   CarType::Tiger, CarType::Turtle, CarType::Monkey,
    CarType::Acne, CarType::Cockroach, CarType::Cowboy, CarType::Frog,  CarType::Poppy,  CarType::Siren};

namespace {

// A type of allEnums that is not in `used`, at random; `spawner` names the one it is for.
CarType PickUnusedType(const std::vector<CarType>& used, const arena::BotSpawner& spawner) {
    std::vector<CarType> left;
    for (CarType type : CharacterViewsProvider::allEnums)
        if (std::find(used.begin(), used.end(), type) == used.end()) left.push_back(type);
    if (left.empty())
        throw InvalidOperationError(
            "Bot spawner " + spawner.gameObject().name() + " found no car type left for a random choice: all " +
            std::to_string(CharacterViewsProvider::allEnums.size()) + " are taken by the player and the other bots");
    return tools::EnumerableExtensions::RandomElement(left);
}

}  // namespace

void CharacterViewsProvider::Inject(engine::di::Injector& in) {
    // The provider may stay null; SpawnCharacters then throws, while Add still works.
    in.Optional()(levelViewProvider_);
}

void CharacterViewsProvider::SpawnCharacters() {
    arena::LevelView* level = levelViewProvider_ ? levelViewProvider_->Level() : nullptr;
    if (!level) throw InvalidOperationError("There is no arena to spawn the cars in");
    arena::PlayerSpawner* playerSpawner = level->PlayerSpawner();
    if (!playerSpawner)
        throw InvalidOperationError("The arena " + level->gameObject().name() + " has no player spawner");
    const auto& botSpawners = level->BotSpawners();
    // The extra one is the player, so with a capacity of 32 at most 31 bot spawners pass.
    if (botSpawners.size() + 1 > CarList::kCapacity)
        throw InvalidOperationError("The arena " + level->gameObject().name() + " places " +
                                    std::to_string(botSpawners.size() + 1) + " cars; a battle holds at most " +
                                    std::to_string(CarList::kCapacity));

    // The random types are chosen aside and written only once everything checks out.
    std::vector<CarType> used{playerSpawner->CarType()};
    // Fixed types are collected before a random one is drawn, so a random bot early in the list
    // cannot take the type of a fixed bot later in it. Fixed types may repeat among themselves.
    // With a Bat player, one random bot and one fixed Spider, the random bot picks from the other
    // ten types.
    for (const arena::BotSpawner* spawner : botSpawners)
        if (spawner->carType != CarType::None) used.push_back(spawner->carType);
    std::vector<CarType> types;
    for (const arena::BotSpawner* spawner : botSpawners) {
        CarType type = spawner->carType;
        if (type == CarType::None) {
            type = PickUnusedType(used, *spawner);
            used.push_back(type);
        }
        types.push_back(type);
    }
    // The results are dropped here. If one of these calls throws, no spawner has been changed, no
    // car made and the previous entries are still in place.
    playerSpawner->CarTemplate();
    for (std::size_t i = 0; i < botSpawners.size(); ++i) {
        botSpawners[i]->Character();
        botSpawners[i]->CarTemplate(types[i]);
    }

    std::vector<CarType> fixedTypes;
    for (std::size_t i = 0; i < botSpawners.size(); ++i) {
        // Spawn takes no type, so the chosen one is written into the spawner first. The old values
        // are kept for the handler below, which puts them back if a spawn fails.
        fixedTypes.push_back(botSpawners[i]->carType);
        botSpawners[i]->carType = types[i];
    }
    cars::PlayerView* player = nullptr;
    std::vector<cars::BotView*> bots;
    try {
        player = &playerSpawner->Spawn();
        // Each bot is noted as soon as it is made, so the handler destroys just the cars that
        // exist: if the third bot fails, the player and two bots go.
        for (arena::BotSpawner* spawner : botSpawners) bots.push_back(&spawner->Spawn());
    } catch (...) {
        // A car made before the failure would fight on with nobody watching it.
        if (player) player->gameObject().world().Destroy(player->gameObject());
        for (cars::BotView* bot : bots) bot->gameObject().world().Destroy(bot->gameObject());
        for (std::size_t i = 0; i < botSpawners.size(); ++i) botSpawners[i]->carType = fixedTypes[i];
        throw;
    }
    // The previous entries are dropped only now that all the new cars exist. Clear unsubscribes
    // from the old cars and forgets them but does not destroy them.
    Clear();
    for (cars::BotView* bot : bots) Add(*bot);
    Add(*player);
}

void CharacterViewsProvider::Add(cars::PlayerView& player) {
    // Must come before the check of player_, because it empties that slot when the old player's
    // view is gone.
    PrepareToAdd(player);
    if (player_)
        throw InvalidOperationError("The battle already has a player car: " + player_->view->gameObject().name());
    player_ = Place(player);
}

void CharacterViewsProvider::Add(cars::BotView& bot) {
    PrepareToAdd(bot);
    bots_.push_back(Place(bot));
}

// Runs before Place subscribes to anything, so a refused car leaves no handlers behind. Entries
// whose views are gone are removed first and do not count towards the capacity.
void CharacterViewsProvider::PrepareToAdd(const cars::CharacterView& view) {
    auto gone = [](PlacedCar& car) {
        if (car.view) return false;
        Release(car);
        return true;
    };
    std::erase_if(bots_, gone);
    if (player_ && gone(*player_)) player_.reset();
    const auto existing = Existing();
    for (const PlacedCar* car : existing)
        if (car->view.get() == &view)
            throw InvalidOperationError("The car " + view.gameObject().name() + " is already placed");
    if (existing.size() == CarList::kCapacity)
        throw InvalidOperationError("The battle is full; " + view.gameObject().name() + " was not placed");
}

CharacterViewsProvider::PlacedCar CharacterViewsProvider::Place(cars::CharacterView& view) {
    combat::Entity& entity = view.Entity();
    PlacedCar car;
    car.view = &view;
    car.entity = &entity;
    // A car that is already dead when added starts out as dead, without waiting for an event.
    car.dead = entity.IsDead();
    // The handler keeps the view's address, not a pointer to the entry, because entries are
    // returned by value and move as bots_ grows or shrinks. The address is only compared, never
    // followed.
    const cars::CharacterView* key = &view;
    car.deathToken = entity.OnDeath().Subscribe([this, key](const combat::Hit& hit) { OnDeath(key, hit); });
    car.hitToken = entity.OnHit().Subscribe([this](const combat::Hit& hit) { OnHit(hit); });
    return car;
}

void CharacterViewsProvider::OnDeath(const cars::CharacterView* view, const combat::Hit& hit) {
    for (auto& car : bots_)
        if (car.view.get() == view) car.dead = true;
    if (player_ && player_->view.get() == view) player_->dead = true;
    // Attacker does not look at the dead flag, so a car can still earn a kill after its own death.
    if (PlacedCar* killer = Attacker(hit)) ++killer->score.kills;
}

void CharacterViewsProvider::OnHit(const combat::Hit& hit) {
    // A hit without damage (a push, a capture) lands nothing.
    if (hit.damage == 0) return;
    if (PlacedCar* attacker = Attacker(hit)) ++attacker->score.hitsLanded;
}

// Compares addresses as IHittable, the type the hit's owner is known by. Returns null for a hit
// without an owner or from something that is not a placed car. The pointer is good only until
// bots_ or player_ changes.
CharacterViewsProvider::PlacedCar* CharacterViewsProvider::Attacker(const combat::Hit& hit) {
    if (!hit.owner) return nullptr;
    auto made = [&hit](const PlacedCar& car) {
        return car.entity && static_cast<const combat::IHittable*>(car.entity.get()) == hit.owner;
    };
    for (auto& car : bots_)
        if (made(car)) return &car;
    if (player_ && made(*player_)) return &*player_;
    return nullptr;
}

// A car that is not placed gets a default Score, not an error.
CharacterViewsProvider::Score CharacterViewsProvider::ScoreOf(const cars::CharacterView& view) const {
    for (const PlacedCar* car : Existing())
        if (car->view.get() == &view) return car->score;
    return {};
}

// Call this before dropping an entry: the handlers hold `this`, and a living entity would go on
// reporting hits for a car no longer tracked.
void CharacterViewsProvider::Release(PlacedCar& car) {
    // A destroyed entity took its subscriptions with it.
    if (!car.entity) return;
    car.entity->OnDeath().Unsubscribe(car.deathToken);
    car.entity->OnHit().Unsubscribe(car.hitToken);
}

void CharacterViewsProvider::Clear() {
    for (auto& car : bots_) Release(car);
    if (player_) Release(*player_);
    bots_.clear();
    player_.reset();
}

// Bots come first in the order they were added, then the player, and Characters keeps that order.
// The pointers lead into bots_ and player_, so they do not survive an Add or Clear.
std::vector<const CharacterViewsProvider::PlacedCar*> CharacterViewsProvider::Existing() const {
    std::vector<const PlacedCar*> cars;
    for (const auto& car : bots_)
        if (car.view) cars.push_back(&car);
    if (player_ && player_->view) cars.push_back(&*player_);
    return cars;
}

cars::PlayerView* CharacterViewsProvider::Player() const {
    // The cast holds because player_ is filled only by the Add that takes a PlayerView; Bots
    // relies on the same rule for bots_.
    return player_ ? static_cast<cars::PlayerView*>(player_->view.get()) : nullptr;
}

std::vector<cars::BotView*> CharacterViewsProvider::Bots() const {
    std::vector<cars::BotView*> bots;
    for (const auto& car : bots_)
        if (auto* view = car.view.get()) bots.push_back(static_cast<cars::BotView*>(view));
    return bots;
}

std::vector<cars::CharacterView*> CharacterViewsProvider::Characters() const {
    std::vector<cars::CharacterView*> cars;
    for (const PlacedCar* car : Existing()) cars.push_back(car->view.get());
    return cars;
}

// Walks the entries directly, since the vector from Existing would allocate. The list has room
// because PrepareToAdd refuses a car once the capacity is reached.
CarList CharacterViewsProvider::AliveCharacters() const {
    CarList cars;
    auto addIfAlive = [&cars](const PlacedCar& car) {
        if (car.view && !car.dead) cars.push_back(car.view.get());
    };
    for (const auto& car : bots_) addIfAlive(car);
    if (player_) addIfAlive(*player_);
    return cars;
}

damagers::IDamagerTargets::TargetList CharacterViewsProvider::AliveTargets() const {
    // Checked at compile time so that the loop below can copy every living car without testing for
    // room.
    static_assert(TargetList::kCapacity >= CarList::kCapacity);
    TargetList targets;
    for (cars::CharacterView* car : AliveCharacters()) targets.push_back(car);
    return targets;
}

}  // namespace gb::spawning
