#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/scene/Behaviour.h"

namespace gb::engine::physics {

struct BodyLink;

// Puts its object under physics: a dynamic body falls, is pushed and pushes, and the
// engine writes its pose back to the transform after every physics step; a kinematic body
// is moved by code (MovePosition, or its transform) and pushes dynamic bodies out of the
// way. Its shape is made of the solid colliders on its object and children. The centre of
// mass is the centre of a single collider, else the object's origin. Bodies never sleep.
//   { "type": "Rigidbody", "mass": 2, "constraints": { "freezeRotationX": true, "freezeRotationZ": true } }
//
// While the body is not in the world (its object inactive) velocities read zero and
// forces are dropped; MovePosition and MoveRotation then set the transform.
class Rigidbody : public scene::Behaviour {
public:
    float mass() const { return mass_; }
    // Throws ArgumentError unless positive and finite.
    void SetMass(float mass);
    // Linear and angular drag, per second, as the velocity's share lost: v *= 1 / (1 + drag * dt).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    const RigidbodyConstraints& constraints() const { return constraints_; }
    void SetConstraints(const RigidbodyConstraints& constraints);

    // Velocity of the centre of mass, units per second.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // Radians per second about world axes.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    // The velocity of the body at a world point (spin included).
    glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;

    // The pose of the object as physics holds it.
    glm::vec3 position() const;
    glm::quat rotation() const;
    // Moves the object to this pose in the next physics step. A kinematic body travels there,
    // pushing what is in the way; a dynamic one is placed there and keeps its velocity.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    // Force and Acceleration act during the next step; Impulse and VelocityChange change the
    // velocity now. At a point off the centre of mass the body also starts to spin, as much
    // as its mass and shape give (VelocityChange: the same whatever the mass). Kinematic bodies
    // ignore forces.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    static void Reflect(V& v) {
        v("mass", &Rigidbody::mass_);
        v("drag", &Rigidbody::drag_);
        v("angularDrag", &Rigidbody::angularDrag_);
        v("useGravity", &Rigidbody::useGravity_);
        v("isKinematic", &Rigidbody::isKinematic_);
        v("constraints", &Rigidbody::constraints_);
    }

private:
    friend class PhysicsWorld;
    friend struct BodyLink;
    void SettingsChanged();
    // The link, with any waiting rebuild done; nullptr while the body is not in the world.
    BodyLink* Built() const;

    BodyLink* link_ = nullptr;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_;
};

}  // namespace gb::engine::physics
