/*
 * Keeps a list of colliders inside a trigger by listening to its enter and exit events, which are
 * subscribed in Awake and dropped in OnDestroy. Queries skip entries whose collider no longer
 * exists, since only an exit event removes one.
 */
#include "game/bots/BotEnemiesLocator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/tools/TriggerSource.h"

namespace gb::bots {

void BotEnemiesLocator::Awake() {
    if (!source) {
        engine::core::Log::Error("BotEnemiesLocator on " + gameObject().name() +
                                 " has no trigger source to sense with");
        return;
    }
    enterToken_ = source->OnEnter().Subscribe([this](engine::physics::Collider& other) { OnEnter(other); });
    exitToken_ = source->OnExit().Subscribe([this](engine::physics::Collider& other) { OnExit(other); });
}

void BotEnemiesLocator::OnDestroy() {
    if (!source) return;
    source->OnEnter().Unsubscribe(enterToken_);
    source->OnExit().Unsubscribe(exitToken_);
}

void BotEnemiesLocator::OnEnter(engine::physics::Collider& other) {
    engine::physics::Rigidbody* body = other.attachedRigidbody();
    // A collider without a rigid body is ignored, as are those on the bot's own body.
    if (!body || body == rbException.get()) return;
    entered_.emplace_back(&other);
}

void BotEnemiesLocator::OnExit(engine::physics::Collider& other) {
    auto it = std::find_if(entered_.begin(), entered_.end(), [&](const auto& c) { return c.get() == &other; });
    // One entry goes per exit event, so a car with two colliders inside stays sensed until both
    // have left.
    if (it != entered_.end()) entered_.erase(it);
}

std::vector<engine::physics::Collider*> BotEnemiesLocator::enteredColliders() const {
    std::vector<engine::physics::Collider*> colliders;
    for (const auto& collider : entered_)
        if (auto* live = collider.get()) colliders.push_back(live);
    return colliders;
}

bool BotEnemiesLocator::HasEnemies() const {
    return std::any_of(entered_.begin(), entered_.end(), [](const auto& collider) { return collider.alive(); });
}

}  // namespace gb::bots
