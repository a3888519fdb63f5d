#pragma once
#include "engine/scene/Behaviour.h"
#include "game/tools/Event.h"

namespace gb::tools {

// Hands the trigger notifications of its object to whoever listens, each with the other
// collider, so that code on another object can watch this trigger volume.
class TriggerSource : public engine::scene::Behaviour {
public:
    Event<engine::physics::Collider&>& OnEnter() { return onEnter_; }
    Event<engine::physics::Collider&>& OnStay() { return onStay_; }
    Event<engine::physics::Collider&>& OnExit() { return onExit_; }

    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerStay(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;

private:
    Event<engine::physics::Collider&> onEnter_;
    Event<engine::physics::Collider&> onStay_;
    Event<engine::physics::Collider&> onExit_;
};

}  // namespace gb::tools
