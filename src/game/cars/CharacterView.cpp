/*
 * Gathers the components of a car in one place and switches the car in and out of battle. Awake
 * fills the references behind the accessors and makes the car's entity the owner of itself, the
 * pushable and the bumper. Start then listens for hits, which leave their damage type in
 * affectedBy_. StartBehaviour and Deactivate work through the accessors, so they need Awake to
 * have run and found the parts they use.
 */
#include "game/cars/CharacterView.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/cars/CharacterAfterDeathColliders.h"
#include "game/cars/CharacterAnimator.h"
#include "game/cars/CharacterEffectsController.h"
#include "game/combat/Entity.h"
#include "game/combat/Pushable.h"
#include "game/movement/CharacterImpact.h"
#include "game/movement/CharacterMovement.h"
#include "game/statemachine/StateMachine.h"
#include "game/weapons/Weapon.h"

namespace gb::cars {
using engine::scene::GameObject;

namespace {

// Returns null when nothing matches. An object with the right name but no StateMachine does not
// end the search, since the callback asks to stop only once a machine is found.
statemachine::StateMachine* FindMachine(GameObject& root, const std::string& name) {
    statemachine::StateMachine* found = nullptr;
    root.Walk(true, [&](GameObject& each) {
        if (each.name() == name) found = each.GetComponent<statemachine::StateMachine>();
        return !found;
    });
    return found;
}

}  // namespace

combat::Entity& CharacterView::Entity() const {
    return *entity_;
}
statemachine::StateMachine& CharacterView::EffectStateMachine() const {
    return *effectStateMachine_;
}
statemachine::StateMachine& CharacterView::StateMachine() const {
    return *stateMachine_;
}
cars::CharacterAnimator& CharacterView::CharacterAnimator() const {
    return *animator_;
}
weapons::Weapon* CharacterView::Weapon() const {
    return weapon_.get();
}
movement::CharacterMovement& CharacterView::CharacterMovement() const {
    return *movement_;
}
combat::Pushable& CharacterView::Pushable() const {
    return *pushable_;
}
engine::physics::Rigidbody& CharacterView::Rigidbody() const {
    return *rigidbody_;
}
GameObject& CharacterView::Colliders() const {
    return *colliders_;
}
cars::CharacterEffectsController& CharacterView::CharacterEffectsController() const {
    return *effects_;
}
weapons::IWeaponAnimator& CharacterView::WeaponAnimator() const {
    return CharacterAnimator();
}

// Tests the entity first, so unlike Entity() it also works on a car without one, which counts as
// not dead.
bool CharacterView::IsDead() const {
    auto* entity = entity_.get();
    return entity && entity->IsDead();
}

void CharacterView::Awake() {
    GameObject& root = gameObject();
    entity_ = root.GetComponent<combat::Entity>();
    pushable_ = root.GetComponent<combat::Pushable>();
    rigidbody_ = root.GetComponent<engine::physics::Rigidbody>();
    movement_ = root.GetComponent<movement::CharacterMovement>();
    stateMachine_ = FindMachine(root, "StateMachine");
    effectStateMachine_ = FindMachine(root, "EffectStateMachine");
    // Inside this class the plain names mean the accessor methods, so the types need their
    // namespace in front.
    animator_ = root.GetComponentInChildren<cars::CharacterAnimator>(true);
    effects_ = root.GetComponentInChildren<cars::CharacterEffectsController>(true);
    weapon_ = root.GetComponentInChildren<weapons::Weapon>(true);
    if (auto* marker = root.GetComponentInChildren<CharacterAfterDeathColliders>(true))
        colliders_ = &marker->gameObject();

    // A car ignores its own attacks: its entity and its pushable both belong to it, and so do
    // the strikes of its bumper, which would otherwise reach the car itself.
    if (auto* entity = entity_.get()) {
        entity->SetOwner(entity);
        if (auto* pushable = pushable_.get()) pushable->SetOwner(entity);
        if (auto* bumper = root.GetComponent<movement::CharacterImpact>()) bumper->SetOwner(entity);
    }

    // The weapon is left out of this check because Weapon() may return null. A gap is only logged
    // and the car stays in the world, so the accessor of a missing part must not be used
    // afterwards.
    std::vector<std::string> missing;
    if (!entity_) missing.emplace_back("Entity");
    if (!pushable_) missing.emplace_back("Pushable");
    if (!rigidbody_) missing.emplace_back("Rigidbody");
    if (!movement_) missing.emplace_back("CharacterMovement");
    if (!stateMachine_) missing.emplace_back("StateMachine");
    if (!effectStateMachine_) missing.emplace_back("EffectStateMachine");
    if (!animator_) missing.emplace_back("CharacterAnimator");
    if (!effects_) missing.emplace_back("CharacterEffectsController");
    if (!colliders_) missing.emplace_back("CharacterAfterDeathColliders");
    if (missing.empty()) return;
    std::string list;
    for (const auto& name : missing) list += (list.empty() ? "" : ", ") + name;
    engine::core::Log::Error("Car '" + root.name() + "' lacks " + list);
}

void CharacterView::Start() {
    auto* entity = entity_.get();
    if (!entity) return;
    // The callback checks this Ref on each hit, so it does nothing once the view is gone.
    engine::scene::Ref<CharacterView> self(this);
    hitSubscription_ = entity->OnHit().Subscribe([self](const combat::Hit& hit) {
        if (auto* view = self.get()) view->ProcessHit(hit);
    });
}

void CharacterView::OnDestroy() {
    if (auto* entity = entity_.get(); entity && hitSubscription_) entity->OnHit().Unsubscribe(hitSubscription_);
    hitSubscription_ = 0;
}

// Movement is activated before the machines are initialized, so whatever they do at their start
// finds it already active.
void CharacterView::StartBehaviour() {
    deactivated_ = false;
    CharacterMovement().Activate();
    StateMachine().Initialize();
    EffectStateMachine().Initialize();
}

// The flag goes up first, so code run by the calls below already sees IsDeactivated() as true. The
// machine is stopped before the movement freezes, while EffectStateMachine() is left alone.
void CharacterView::Deactivate() {
    deactivated_ = true;
    StateMachine().Stop();
    CharacterMovement().Freeze();
    Rigidbody().SetKinematic(true);
    Colliders().SetActive(false);
}

// Only the latest hit counts: its type replaces an earlier one that ResetDamage has not cleared
// yet.
void CharacterView::ProcessHit(const combat::Hit& hit) {
    affectedBy_ = hit.damageType;
}

}  // namespace gb::cars
