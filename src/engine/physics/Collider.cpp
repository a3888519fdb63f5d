/*
 * Ties a collider to the physics world through link_. Enabling attaches it to its engine's world,
 * and disabling detaches it through the link. While link_ is null the setters only store their
 * values; otherwise ShapeChanged passes each change on to the world.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BodyLink.h"
#include "engine/physics/bullet/ColliderLink.h"
#include "engine/scene/GameObject.h"

namespace gb::engine::physics {
namespace {
// The smallest size a shape gets: Bullet needs some volume to work with.
constexpr float kMinExtent = 1e-4f;
}  // namespace

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again does not make the world process a shape change.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z))
        throw ArgumentError("A collider's center must be finite");
    center_ = center;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // A null link means the collider is not in the world; a link with a null body means it is
    // static.
    return link_ && link_->body ? link_->body->rigidbody : nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Of(app::Engine::Of(gameObject())).Attach(*this);
}

void Collider::OnDisable() {
    if (link_) link_->world->Detach(*this);
}

void Collider::ShapeChanged() {
    if (link_) link_->world->ShapeChanged(*this);
}

float Collider::Extent(float value, const char* field) const {
    // Zero is a valid size and is raised to 1e-4 without a message. A value of -1, NaN or infinity
    // gives the same result but logs an error.
    if (std::isfinite(value) && value >= 0) return std::max(value, kMinExtent);
    core::Log::Error("Collider on '" + gameObject().name() + "': " + field + " " + std::to_string(value) +
                     " is not a size; using " + std::to_string(kMinExtent));
    return kMinExtent;
}

}  // namespace gb::engine::physics
