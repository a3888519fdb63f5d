/*
 * Checks and stores a rigid body's settings and carries motion requests to its Bullet body through
 * link_, which is null while the body is outside a physics world. Setters write their field, then
 * report the change to the world. Velocity, pose and force calls go through Built(), so they meet
 * the mass and shape last asked for. MovePosition and MoveRotation leave a pending pose on the
 * link instead, and without a link they set the transform.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/Error.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BodyLink.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/scene/GameObject.h"

namespace gb::engine::physics {
namespace {

// A NaN in one body would spread through every contact into the whole world.
void RequireFinite(const glm::vec3& v, const char* what) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        throw ArgumentError(std::string("A rigid body's ") + what + " must be finite");
}

// The finite test is needed beside the sign test: NaN < 0 is false, so a NaN would pass the second
// alone.
void RequireDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0) throw ArgumentError("A rigid body's drag must be zero or more");
}

}  // namespace

// The check comes before the store, so a throw leaves the old mass in place.
void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0) throw ArgumentError("A rigid body's mass must be positive");
    mass_ = mass;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    RequireDrag(drag);
    drag_ = drag;
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
    RequireDrag(drag);
    angularDrag_ = drag;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    SettingsChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the value it already has reports nothing to the world.
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    SettingsChanged();
}

void Rigidbody::SetConstraints(const RigidbodyConstraints& constraints) {
    constraints_ = constraints;
    SettingsChanged();
}

void Rigidbody::SettingsChanged() {
    if (link_) link_->world->SettingsChanged(*this);
}

// Refresh may replace the Bullet body, so take link->body after this call and keep no pointer to
// it from before.
BodyLink* Rigidbody::Built() const {
    if (link_) link_->world->Refresh(*this);
    return link_;
}

glm::vec3 Rigidbody::velocity() const {
    const BodyLink* link = Built();
    return link ? ToGlm(link->body->getLinearVelocity()) : glm::vec3(0);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    RequireFinite(velocity, "velocity");
    // Bullet applies the linear factor to forces and impulses but stores a velocity as given, so
    // frozen axes are cleared here: factor (1, 0, 1) turns (3, 5, 2) into (3, 0, 2).
    if (BodyLink* link = Built()) link->body->setLinearVelocity(ToBt(velocity) * link->body->getLinearFactor());
}

glm::vec3 Rigidbody::angularVelocity() const {
    const BodyLink* link = Built();
    return link ? ToGlm(link->body->getAngularVelocity()) : glm::vec3(0);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    RequireFinite(velocity, "angular velocity");
    if (BodyLink* link = Built()) link->body->setAngularVelocity(ToBt(velocity) * link->body->getAngularFactor());
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
    RequireFinite(worldPoint, "point");
    const BodyLink* link = Built();
    if (!link) return glm::vec3(0);
    const btRigidBody& body = *link->body;
    // Despite its name the Bullet call wants an offset from the centre of mass in world axes, and
    // adds spin x offset: spin (0, 2, 0) at offset (1, 0, 0) adds (0, 0, -2).
    return ToGlm(body.getVelocityInLocalPoint(ToBt(worldPoint) - body.getCenterOfMassPosition()));
}

glm::vec3 Rigidbody::position() const {
    const BodyLink* link = Built();
    if (!link) return transform().position();
    // Bullet's pose is that of the centre of mass; the inverse offset leads back to the object. An
    // unrotated body at (5, 1, 0) with centre offset (0, 1, 0) gives (5, 0, 0).
    return ToGlm((link->body->getWorldTransform() * link->centerOffsetInverse).getOrigin());
}

glm::quat Rigidbody::rotation() const {
    const BodyLink* link = Built();
    if (!link) return transform().rotation();
    return ToGlm((link->body->getWorldTransform() * link->centerOffsetInverse).getRotation());
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    RequireFinite(position, "position");
    // Only the link is needed, not a finished body. A second call before the pose is taken up
    // replaces the first.
    if (link_)
        link_->pendingPosition = position;
    else
        transform().SetPosition(position);
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (!std::isfinite(rotation.x) || !std::isfinite(rotation.y) || !std::isfinite(rotation.z) ||
        !std::isfinite(rotation.w) || glm::length(rotation) < 1e-6f)
        throw ArgumentError("A rigid body's rotation must be a finite, non-zero quaternion");
    // Any length is accepted, since only the direction counts; the length test above keeps this
    // from dividing by nearly zero.
    const glm::quat unit = glm::normalize(rotation);
    if (link_)
        link_->pendingRotation = unit;
    else
        transform().SetRotation(unit);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    RequireFinite(force, "force");
    BodyLink* link = Built();
    // Bullet gives static and kinematic bodies an inverse mass of zero, so this return also guards
    // the division below.
    if (!link || link->body->getInvMass() == 0) return;
    btRigidBody& body = *link->body;
    const btScalar mass = 1 / body.getInvMass();
    // Bullet knows only forces and impulses, so the modes that ignore mass are multiplied by it
    // first: acceleration 3 on mass 2 becomes force 6.
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            body.applyCentralForce(ToBt(force) * mass);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            body.applyCentralImpulse(ToBt(force) * mass);
            break;
    }
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    RequireFinite(force, "force");
    RequireFinite(worldPoint, "point");
    BodyLink* link = Built();
    if (!link || link->body->getInvMass() == 0) return;
    btRigidBody& body = *link->body;
    const btScalar mass = 1 / body.getInvMass();
    // The lever arm, in world axes. Bullet adds offset x force as torque: force (0, 0, 4) at
    // offset (1, 0, 0) gives (0, -4, 0).
    const btVector3 offset = ToBt(worldPoint) - body.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            body.applyForce(ToBt(force), offset);
            break;
        case ForceMode::Acceleration:
            body.applyForce(ToBt(force) * mass, offset);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(ToBt(force), offset);
            break;
        case ForceMode::VelocityChange:
            body.applyImpulse(ToBt(force) * mass, offset);
            break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    RequireFinite(torque, "torque");
    BodyLink* link = Built();
    if (!link || link->body->getInvMass() == 0) return;
    btRigidBody& body = *link->body;
    // Acceleration and VelocityChange name the change of spin itself, so they go through the inertia.
    const btMatrix3x3 inertia = body.getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(ToBt(torque));
            break;
        case ForceMode::Acceleration:
            // With an inertia of 0.5 about an axis, a wanted 4 rad/s² becomes a torque of 2.
            body.applyTorque(inertia * ToBt(torque));
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            body.applyTorqueImpulse(inertia * ToBt(torque));
            break;
    }
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(app::Engine::Of(gameObject())).Attach(*this);
}

void Rigidbody::OnDisable() {
    // Leaves through the link's own world, the one it was attached to, with no lookup of the
    // engine.
    if (link_) link_->world->Detach(*this);
}

}  // namespace gb::engine::physics
