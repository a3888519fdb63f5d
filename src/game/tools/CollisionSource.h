/*
 * Turns the engine's collision overrides into events, so that other code can follow this object's
 * contacts without being a component on it.
 */
#pragma once
#include "engine/scene/Behaviour.h"
#include "game/tools/Event.h"

namespace gb::tools {

// Hands the contact notifications of its object to whoever listens, each with the contact.
class CollisionSource : public engine::scene::Behaviour {
public:
    Event<const engine::physics::Collision&>& OnEnter() { return onEnter_; }
    Event<const engine::physics::Collision&>& OnStay() { return onStay_; }
    Event<const engine::physics::Collision&>& OnExit() { return onExit_; }

    void OnCollisionEnter(const engine::physics::Collision& collision) override;
    void OnCollisionStay(const engine::physics::Collision& collision) override;
    void OnCollisionExit(const engine::physics::Collision& collision) override;

private:
    // Listeners receive a reference, so one that needs the contact after the callback should copy
    // what it uses.
    Event<const engine::physics::Collision&> onEnter_;
    Event<const engine::physics::Collision&> onStay_;
    Event<const engine::physics::Collision&> onExit_;
};

}  // namespace gb::tools
