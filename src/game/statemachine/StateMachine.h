#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/statemachine/State.h"
#include "game/statemachine/Transition.h"
#include "game/tools/Event.h"

namespace gb::statemachine {

// A finite state machine assembled from scene objects: State behaviours below the machine's
// object, each with its Transition behaviours on its own object, and from-any-state
// transitions on the machine's object. Once per frame it polls the rules and makes at most one
// switch, possibly chaining through states that can be exited to a later one.
//
// The wiring (which transitions belong to which state, what each rule reads) is done once, in
// Awake, when the template is instantiated and before any frame runs; nothing is searched while
// the machine polls. A machine assembled in code gets the same wiring by being built on an
// inactive object that is then activated.
class StateMachine : public engine::scene::Behaviour {
public:
    engine::scene::Ref<State> initialState;

    void Awake() override;
    void Update() override;

    // Enters initialState, without exiting a previous state or raising OnStateChanged.
    // Throws InvalidOperationError when there is no initial state.
    void Initialize();
    // Makes `state` current: stores it, activates its object and calls its Enter.
    void Enter(State& state);
    // Enters the current state again without exiting it; nothing without a current state.
    void ReEnter();
    // Exits the current state, if any, then deactivates the machine's object, which stops the
    // polling. The exited state stays the machine's state.
    void Stop();

    // The current state; nullptr before the first Initialize.
    State* state() const { return state_.get(); }
    // The from-any-state transitions, in component order on the machine's object.
    const std::vector<engine::scene::Ref<Transition>>& transitions() const { return transitions_; }
    // Raised after each switch with the state entered.
    tools::Event<State&>& OnStateChanged() { return onStateChanged_; }

    // The first from-any-state transition that is valid and does not lead to the current state.
    // No chaining follows it.
    bool HasAnyTransition(State*& target) const;

    // Wiring: asks every state and rule below the machine to find its references.
    void FindReferences();
    // Wiring: collects the from-any-state transitions.
    void FindTransitions();

    template <class V>
    static void Reflect(V& v) {
        v("initialState", &StateMachine::initialState);
    }

private:
    engine::scene::Ref<State> state_;
    std::vector<engine::scene::Ref<Transition>> transitions_;
    tools::Event<State&> onStateChanged_;
    // The state search's scratch list, kept so that polling every frame allocates nothing.
    std::vector<const State*> visited_;
};

}  // namespace gb::statemachine
