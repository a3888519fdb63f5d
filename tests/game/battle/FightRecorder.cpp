/*
 * Subscribes to the contact, hit, push and death events of the given cars and turns them into
 * counters that a test can read at any moment. The callbacks hold a pointer to the recorder, so
 * the destructor takes back each subscription by its stored token. Volleys are the exception: they
 * are not counted by events but summed from the weapons on request.
 */
#include "game/battle/FightRecorder.h"

#include <glm/geometric.hpp>

#include "engine/app/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/cars/CharacterView.h"
#include "game/combat/Entity.h"
#include "game/combat/Pushable.h"
#include "game/tools/CollisionSource.h"
#include "game/weapons/RangedWeapon.h"

namespace gb::battle::test {

FightRecorder::FightRecorder(const std::vector<cars::CharacterView*>& cars) {
    for (cars::CharacterView* car : cars) Watch(*car);
}

FightRecorder::~FightRecorder() {
    // A car or its contact source may be gone before the recorder is, so each is reached through
    // its Ref and skipped when that yields null.
    for (Watched& w : watched_) {
        if (auto* source = w.contacts.get()) {
            source->OnEnter().Unsubscribe(w.enterToken);
            source->OnStay().Unsubscribe(w.stayToken);
        }
        if (auto* car = w.car.get()) {
            car->Entity().OnHit().Unsubscribe(w.hitToken);
            car->Entity().OnDeath().Unsubscribe(w.deathToken);
            car->Pushable().OnHit().Unsubscribe(w.pushToken);
        }
    }
}

void FightRecorder::Watch(cars::CharacterView& car) {
    // This reference holds only until the vector grows again, so the callbacks below capture the
    // car and never the entry.
    Watched& w = watched_.emplace_back();
    w.car = &car;
    // On the car's root, next to its body: it hears the contacts of every collider of the car.
    auto& source = car.gameObject().AddComponent<tools::CollisionSource>();
    w.contacts = &source;
    auto contact = [this, &car](const engine::physics::Collision& c) { OnContact(car, c); };
    w.enterToken = source.OnEnter().Subscribe(contact);
    w.stayToken = source.OnStay().Subscribe(contact);
    w.hitToken = car.Entity().OnHit().Subscribe([this, &car](const combat::Hit& hit) { OnHit(car, hit); });
    w.pushToken = car.Pushable().OnHit().Subscribe([this, &car](const combat::Hit& hit) { OnPush(car, hit); });
    w.deathToken = car.Entity().OnDeath().Subscribe([this, &car](const combat::Hit&) {
        deaths.push_back({car.gameObject().name(), car.gameObject().world().clock().time()});
    });
}

void FightRecorder::OnContact(const cars::CharacterView& car, const engine::physics::Collision& collision) {
    // Contacts without a rigidbody, or with one whose object has no character view, are not car
    // contacts.
    auto* other = collision.rigidbody ? collision.rigidbody->gameObject().GetComponent<cars::CharacterView>() : nullptr;
    if (!other || other == &car) return;
    // Counts callbacks, not collisions: a touch that lasts adds one more with each stay callback.
    ++carContacts;
    if (glm::length(collision.impulse) > 0) ++carContactImpulses;
}

void FightRecorder::OnHit(const cars::CharacterView& car, const combat::Hit& hit) {
    // Counted before the damage is looked at, so a car's own hit shows up even when it does no
    // harm.
    if (hit.owner == &car.Entity()) ++ownHits;
    if (hit.damage != 0 && hit.damageType == combat::DamageType::Normal) ++bulletHits;
}

void FightRecorder::OnPush(const cars::CharacterView& car, const combat::Hit& hit) {
    if (hit.owner == &car.Entity()) ++ownHits;
    if (hit.impact != 0) ++pushes;
}

int FightRecorder::Shots() const {
    int shots = 0;
    // Cars that no longer exist and weapons that aren't ranged add nothing to the sum.
    for (const Watched& w : watched_)
        if (auto* car = w.car.get())
            if (auto* weapon = dynamic_cast<weapons::RangedWeapon*>(car->Weapon())) shots += weapon->Shots();
    return shots;
}

}  // namespace gb::battle::test
