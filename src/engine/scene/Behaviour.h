#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/HookMask.h"
#include "engine/scene/Routine.h"

namespace gb::engine::physics {
class Collider;
struct Collision;
}  // namespace gb::engine::physics

namespace gb::engine::scene {

// A component with the engine's lifecycle hooks, called in this order: Awake (when
// created, or on first activation), OnEnable, Start (before its first update),
// FixedUpdate (every physics step), Update (every frame), LateUpdate (after all
// updates), OnDisable, OnDestroy; plus trigger and contact notifications.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs the routine synchronously up to its first wait; it then advances once per
    // frame until it ends, is stopped, or this behaviour is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(physics::Collider&) {}
    virtual void OnTriggerStay(physics::Collider&) {}
    virtual void OnTriggerExit(physics::Collider&) {}
    virtual void OnCollisionEnter(const physics::Collision&) {}
    virtual void OnCollisionStay(const physics::Collision&) {}
    virtual void OnCollisionExit(const physics::Collision&) {}

private:
    friend class GameObject;
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool running_ = false;  // OnEnable called and not yet OnDisable
    std::uint8_t hooks_ = kHookNone;
    int routineCount_ = 0;
    int slots_[3] = {-1, -1, -1};  // positions in the world's dispatch lists
};

// The hooks T overrides, found at compile time from its member function types.
template <class T>
constexpr std::uint8_t HooksOf() {
    std::uint8_t mask = kHookNone;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) mask |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) mask |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) mask |= kHookLateUpdate;
    using OnTrigger = void (Behaviour::*)(physics::Collider&);
    using OnCollision = void (Behaviour::*)(const physics::Collision&);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), OnTrigger> ||
                  !std::is_same_v<decltype(&T::OnTriggerStay), OnTrigger> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), OnTrigger> ||
                  !std::is_same_v<decltype(&T::OnCollisionEnter), OnCollision> ||
                  !std::is_same_v<decltype(&T::OnCollisionStay), OnCollision> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit), OnCollision>)
        mask |= kHookContacts;
    return mask;
}

}  // namespace gb::engine::scene
