/*
 * Drives the states by polling: Awake does the wiring, Initialize enters the first state, and each
 * Update looks for a target and switches to it. A switch unmarks, exits and deactivates the old
 * state before Enter marks, activates and enters the new one.
 */
#include "game/statemachine/StateMachine.h"

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "game/statemachine/Rule.h"

namespace gb::statemachine {

void StateMachine::Awake() {
    FindReferences();
    FindTransitions();
}

void StateMachine::Update() {
    State* current = state_.get();
    if (!current) return;
    State* target = nullptr;
    // From-any-state transitions win: when one is valid, the current state's own are not polled.
    if (!HasAnyTransition(target)) {
        // HasTransition skips the states listed here, so entries left from an earlier frame would
        // block valid targets.
        visited_.clear();
        if (!current->HasTransition(target, visited_)) return;
    }
    current->isCurrent_ = false;
    current->Exit();
    current->gameObject().SetActive(false);
    Enter(*target);
    // Raised last, so listeners hear of a target that has already been entered.
    onStateChanged_.Invoke(*target);
}

void StateMachine::Initialize() {
    State* initial = initialState.get();
    if (!initial) throw InvalidOperationError("StateMachine on '" + gameObject().name() + "' has no initial state");
    Enter(*initial);
}

void StateMachine::Enter(State& state) {
    state_.Reset(&state);
    // Marked first, so a state whose object wakes now does not deactivate itself.
    state.isCurrent_ = true;
    // Activated before its Enter, so that Enter runs on an active object.
    state.gameObject().SetActive(true);
    state.Enter();
}

void StateMachine::ReEnter() {
    if (State* current = state_.get()) Enter(*current);
}

void StateMachine::Stop() {
    if (State* current = state_.get()) current->Exit();
    gameObject().SetActive(false);
}

bool StateMachine::HasAnyTransition(State*& target) const {
    const State* current = state_.get();
    for (const auto& ref : transitions_) {
        const Transition* transition = ref.get();
        State* to = transition ? transition->To() : nullptr;
        // Skipping the current state keeps a rule that stays valid from re-entering it every
        // frame.
        if (to && to != current && transition->IsValid()) {
            target = to;
            return true;
        }
    }
    return false;
}

void StateMachine::FindReferences() {
    const auto states = gameObject().GetComponentsInChildren<State>(true);
    for (State* each : states) each->FindReferences();
    // A chain visits each state at most once: room for all of them now, none made while polling.
    visited_.reserve(states.size());
    for (Rule* each : gameObject().GetComponentsInChildren<Rule>(true)) each->FindReferences();
}

void StateMachine::FindTransitions() {
    transitions_ = Transition::On(gameObject());
}

}  // namespace gb::statemachine
