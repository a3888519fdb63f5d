#pragma once
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/cars/CarType.h"
#include "game/combat/Character.h"
#include "game/combat/DamageType.h"
#include "game/tools/Event.h"
#include "game/weapons/IWeaponOwner.h"

namespace gb::engine::physics {
class Rigidbody;
}
namespace gb::combat {
class Entity;
class Pushable;
struct Hit;
}  // namespace gb::combat
namespace gb::statemachine {
class StateMachine;
}
namespace gb::movement {
class CharacterMovement;
}
namespace gb::weapons {
class Weapon;
}

namespace gb::cars {

class CharacterAnimator;
class CharacterEffectsController;

// The root of a car: it knows every part the combat rules touch and binds the car to its
// battle record. The parts are found once, when the car is created (the view wakes before
// anything below it): the entity, pushable, rigid body and movement on the root, the two
// state machines on the objects named "StateMachine" and "EffectStateMachine", the collider
// object marked by CharacterAfterDeathColliders, and the animator, effects controller and
// weapon anywhere below. A missing part is reported then; using it later throws.
class CharacterView : public engine::scene::Behaviour, public weapons::IWeaponOwner {
public:
    CarType type = CarType::None;

    template <class V>
    static void Reflect(V& v) {
        v("Type", &CharacterView::type);
    }

    CarType Type() const { return type; }
    combat::Entity& Entity() const override;
    statemachine::StateMachine& EffectStateMachine() const;
    statemachine::StateMachine& StateMachine() const;
    cars::CharacterAnimator& CharacterAnimator() const;
    // Every playable car has one; only a bare base template leaves the slot empty (nullptr).
    weapons::Weapon* Weapon() const;
    movement::CharacterMovement& CharacterMovement() const;
    combat::Pushable& Pushable() const;
    engine::physics::Rigidbody& Rigidbody() const;
    engine::scene::GameObject& Colliders() const;
    cars::CharacterEffectsController& CharacterEffectsController() const;

    // The kind of the last hit the entity took; None once an effect has consumed it.
    combat::DamageType AffectedBy() const { return affectedBy_; }
    // The battle record, or nullptr before Init.
    const std::shared_ptr<const combat::Character>& Character() const { return character_; }
    bool IsPlayer() const override { return character_ && character_->IsPlayer(); }
    weapons::IWeaponAnimator& WeaponAnimator() const override;
    bool IsDead() const;
    // True from Deactivate until the next StartBehaviour.
    bool IsDeactivated() const { return deactivated_; }

    void Init(std::shared_ptr<const combat::Character> character) { character_ = std::move(character); }
    // Lets the car drive and starts both state machines.
    void StartBehaviour();
    // Takes the car out of the battle: the behaviour machine stops, the car stops dead and
    // for good, its body turns kinematic and its colliders are hidden. The effect machine
    // keeps running (it plays the death).
    void Deactivate();
    void ProcessHit(const combat::Hit& hit);
    void ResetDamage() { affectedBy_ = combat::DamageType::None; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::scene::Ref<combat::Entity> entity_;
    engine::scene::Ref<statemachine::StateMachine> effectStateMachine_;
    engine::scene::Ref<statemachine::StateMachine> stateMachine_;
    engine::scene::Ref<cars::CharacterAnimator> animator_;
    engine::scene::Ref<weapons::Weapon> weapon_;
    engine::scene::Ref<movement::CharacterMovement> movement_;
    engine::scene::Ref<combat::Pushable> pushable_;
    engine::scene::Ref<engine::physics::Rigidbody> rigidbody_;
    engine::scene::Ref<engine::scene::GameObject> colliders_;
    engine::scene::Ref<cars::CharacterEffectsController> effects_;
    combat::DamageType affectedBy_ = combat::DamageType::None;
    bool deactivated_ = false;
    std::shared_ptr<const combat::Character> character_;
    tools::Event<const combat::Hit&>::Token hitSubscription_ = 0;
};

}  // namespace gb::cars
