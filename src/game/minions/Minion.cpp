/*
 * Runs a pooled minion's life from release to death. Reinitialize revives it and starts the Arm
 * routine, which tries a bite once a frame until one hits and then calls Explode. The entity's
 * death, from a bite or from damage, comes back through the subscription made in Awake and is
 * passed on as onDeath_.
 */
#include "game/minions/Minion.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "game/minions/Agent.h"
#include "game/minions/MinionEntity.h"

namespace gb::minions {

namespace {

void SetShown(const engine::scene::Ref<engine::scene::GameObject>& object, bool shown) {
    if (auto* go = object.get()) go->SetActive(shown);
}

}  // namespace

void Minion::Awake() {
    if (!Entity || !Agent) {
        engine::core::Log::Error("Minion '" + gameObject().name() + "' has no " + (Entity ? "Agent" : "Entity"));
        return;
    }
    engine::scene::Ref<Minion> self(this);
    // Subscribed here rather than at each release, so reuse from the pool adds no second notice
    // per death.
    deathSubscription_ = Entity->OnDeath().Subscribe([self](const combat::Hit&) {
        if (auto* minion = self.get()) minion->onDeath_.Invoke(*minion);
    });
}

void Minion::OnDestroy() {
    if (auto* entity = Entity.get()) entity->OnDeath().Unsubscribe(deathSubscription_);
}

void Minion::Reinitialize(const damagers::DamagerReinitializingInfo& info) {
    if (!Entity || !Agent)
        throw InvalidOperationError("Minion '" + gameObject().name() + "' cannot be released without its " +
                                    (Entity ? "Agent" : "Entity"));
    Damager::Reinitialize(info);
    Entity->Reset();
    Entity->SetOwner(&info.CharacterView->Entity());
    Agent->SetIsEnabled(true);
    // A routine left from an earlier release would bite alongside the new one.
    if (arming_) StopRoutine(arming_);
    arming_ = StartRoutine(Arm());
}

engine::scene::Routine Minion::Arm() {
    co_await engine::scene::NextFrame{};
    while (true) {
        if (attackResolver->Resolve().HasHits()) {
            Explode();
            co_return;
        }
        co_await engine::scene::NextFrame{};
    }
}

void Minion::Stop() {
    if (auto* agent = Agent.get()) agent->SetIsEnabled(false);
    if (arming_) StopRoutine(arming_);
    arming_ = {};
}

void Minion::Explode() {
    // Stopping comes before dying: a death listener that released the minion again would otherwise
    // have its new routine cancelled.
    Stop();
    Entity->Explode();
}

void Minion::ShowIdleModel() {
    SetShown(AttackModel, false);
    SetShown(IdleModel, true);
}

void Minion::ShowAttackModel() {
    SetShown(IdleModel, false);
    SetShown(AttackModel, true);
}

}  // namespace gb::minions
