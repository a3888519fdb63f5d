#pragma once
#include "engine/scene/Object.h"

namespace gb::engine::di {
class Injector;
}

namespace gb::engine::scene {

class GameObject;
class Transform;

// Anything attached to a scene object. Plain components hold data for the engine's
// services (renderers, colliders); behaviours add the lifecycle hooks.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // Receives services from the container before the component wakes up; a
    // component names what it needs: `in(levelProvider)(signalBus);`.
    virtual void Inject(di::Injector&) {}

    // A behaviour with trigger or collision hooks: physics tells it about contacts.
    bool receivesContacts() const { return receivesContacts_; }

private:
    GameObject* gameObject_ = nullptr;
    bool receivesContacts_ = false;
    friend class GameObject;
};

}  // namespace gb::engine::scene
