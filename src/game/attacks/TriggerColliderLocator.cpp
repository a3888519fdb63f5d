/*
 * Keeps a list of the colliders inside a trigger, fed by its enter and exit events between
 * OnEnable and OnDisable. A strike reads a fresh copy of that list, not the list itself.
 */
#include "game/attacks/TriggerColliderLocator.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace gb::attacks {

using engine::physics::Collider;
using engine::scene::Ref;

void TriggerColliderLocator::OnEnable() {
    tools::TriggerSource* trigger = source.get();
    if (!trigger) return;
    // Remembers the trigger the tokens belong to, so OnDisable unsubscribes from that one even if
    // `source` has changed since.
    watched_.Reset(trigger);
    enterToken_ = trigger->OnEnter().Subscribe([this](Collider& other) { Enter(other); });
    exitToken_ = trigger->OnExit().Subscribe([this](Collider& other) { Exit(other); });
}

void TriggerColliderLocator::OnDisable() {
    if (tools::TriggerSource* trigger = watched_.get()) {
        trigger->OnEnter().Unsubscribe(enterToken_);
        trigger->OnExit().Unsubscribe(exitToken_);
    }
    watched_.Reset();
    inside_.clear();
}

void TriggerColliderLocator::Enter(Collider& other) {
    if (!other.attachedRigidbody()) return;
    Ref<Collider> entered(&other);
    // Each collider is listed once, so a repeated enter does not make it struck twice.
    if (std::find(inside_.begin(), inside_.end(), entered) == inside_.end()) inside_.push_back(entered);
}

void TriggerColliderLocator::Exit(Collider& other) {
    Ref<Collider> left(&other);
    std::erase(inside_, left);
}

std::span<Collider* const> TriggerColliderLocator::GetColliders() {
    // Destroyed colliders go first, so that only live pointers are copied below.
    std::erase_if(inside_, [](const Ref<Collider>& collider) { return !collider.alive(); });
    found_.clear();
    // The caller walks this copy, so an enter or exit event raised during a strike changes
    // `inside_` without disturbing the walk.
    for (const auto& collider : inside_) found_.push_back(collider.get());
    return found_;
}

}  // namespace gb::attacks
