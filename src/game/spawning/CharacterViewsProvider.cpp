#include "game/spawning/CharacterViewsProvider.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/combat/Entity.h"

namespace gb::spawning {

void CharacterViewsProvider::Add(cars::PlayerView& player) {
    PrepareToAdd(player);
    if (player_)
        throw InvalidOperationError("The battle already has a player car: " + player_->view->gameObject().name());
    player_ = Place(player);
}

void CharacterViewsProvider::Add(cars::BotView& bot) {
    PrepareToAdd(bot);
    bots_.push_back(Place(bot));
}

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
    PlacedCar car{&view, &entity, 0, entity.IsDead()};
    const cars::CharacterView* key = &view;
    car.deathToken = entity.OnDeath().Subscribe([this, key](const combat::Hit&) { OnDeath(key); });
    return car;
}

void CharacterViewsProvider::OnDeath(const cars::CharacterView* view) {
    for (auto& car : bots_)
        if (car.view.get() == view) car.dead = true;
    if (player_ && player_->view.get() == view) player_->dead = true;
}

void CharacterViewsProvider::Release(PlacedCar& car) {
    // A destroyed entity took its subscriptions with it.
    if (car.entity) car.entity->OnDeath().Unsubscribe(car.deathToken);
}

void CharacterViewsProvider::Clear() {
    for (auto& car : bots_) Release(car);
    if (player_) Release(*player_);
    bots_.clear();
    player_.reset();
}

std::vector<const CharacterViewsProvider::PlacedCar*> CharacterViewsProvider::Existing() const {
    std::vector<const PlacedCar*> cars;
    for (const auto& car : bots_)
        if (car.view) cars.push_back(&car);
    if (player_ && player_->view) cars.push_back(&*player_);
    return cars;
}

cars::PlayerView* CharacterViewsProvider::Player() const {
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
    static_assert(TargetList::kCapacity >= CarList::kCapacity);
    TargetList targets;
    for (cars::CharacterView* car : AliveCharacters()) targets.push_back(car);
    return targets;
}

}  // namespace gb::spawning
