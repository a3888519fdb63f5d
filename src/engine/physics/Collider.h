#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "engine/scene/Behaviour.h"

class btCollisionShape;

namespace gb::engine::physics {

class Rigidbody;
class PhysicsWorld;
struct ColliderLink;

// A shape that takes part in physics. Without a Rigidbody on its object or a parent it is
// static; with one it moves with the nearest such body: a solid collider becomes part of
// the body's shape (colliders on child objects included), a trigger follows it. A trigger
// reports overlaps (OnTriggerEnter/Stay/Exit) and pushes nothing. Disabling the collider
// or its object takes it out of the world, and what it touched gets its exit callbacks.
// The object's layer decides what the collider meets and which queries see it.
class Collider : public scene::Behaviour {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Offset of the shape in the object's space (scaled with the object).
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    // The body this collider moves with; nullptr for a static collider and while it is not
    // in the world.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    static void Reflect(V& v) {
        v("isTrigger", &Collider::isTrigger_);
        v("center", &Collider::center_);
    }

protected:
    // Subclasses call this when a field that shapes the collider changed.
    void ShapeChanged();
    // A size for a shape: a negative or non-finite `value` logs an error naming the object and
    // the field, and gives a small positive size instead.
    float Extent(float value, const char* field) const;

private:
    friend class PhysicsWorld;
    friend struct ColliderLink;
    // The Bullet shape at `scale` (the object's world scale), centred on its own origin;
    // nullptr when there is nothing to collide with (an empty mesh).
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
    // Gives `shape`, made by CreateShape, the size CreateShape would give it at `scale`, in
    // place; false when this kind of shape must be made anew.
    virtual bool ResizeShape(btCollisionShape& /*shape*/, const glm::vec3& /*scale*/) const { return false; }
    // Triangle meshes cannot be part of a moving body: they stay objects of their own.
    virtual bool CanJoinBody() const { return true; }

    ColliderLink* link_ = nullptr;
    bool isTrigger_ = false;
    glm::vec3 center_{0};
};

}  // namespace gb::engine::physics
