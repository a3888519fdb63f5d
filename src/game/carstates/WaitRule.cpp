/*
 * Listens to the car's effect machine and turns state changes into a countdown. The derived rule
 * decides in WaitFor which states count and for how long; IsValid only reads the countdown.
 */
#include "game/carstates/WaitRule.h"

#include "engine/scene/World.h"
#include "game/cars/CharacterView.h"
#include "game/statemachine/StateMachine.h"

namespace gb::carstates {

void WaitRule::FindReferences() {
    CharacterRule::FindReferences();
    if (effectMachine_) return;  // already listening
    effectMachine_ = &character().EffectStateMachine();
    engine::scene::Ref<WaitRule> self(this);
    subscription_ = effectMachine_->OnStateChanged().Subscribe([self](statemachine::State& state) {
        if (auto* rule = self.get()) rule->OnStateChanged(state);
    });
}

void WaitRule::OnDestroy() {
    if (auto* machine = effectMachine_.get()) machine->OnStateChanged().Unsubscribe(subscription_);
}

void WaitRule::OnStateChanged(statemachine::State& state) {
    // A state without a wait leaves the countdown alone: 2 seconds started at 10 still end at 12
    // if another state is entered at 11.
    if (auto seconds = WaitFor(state)) countdown_.Start(gameObject().world().clock(), *seconds);
}

}  // namespace gb::carstates
