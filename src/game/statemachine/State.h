#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/statemachine/IState.h"
#include "game/statemachine/Transition.h"

namespace gb::statemachine {

// A state of a StateMachine, on its own scene object below the machine. Only the current
// state's object is active, so behaviours placed on it run only while the state is current.
// A state derived from this one that overrides Awake calls State::Awake.
class State : public engine::scene::Behaviour, public IState {
public:
    bool canBeExited = true;

    bool CanBeExited() const override { return canBeExited; }
    // The transitions leaving this state, in component order on its object.
    const std::vector<engine::scene::Ref<Transition>>& transitions() const { return transitions_; }

    // Wiring, run by the machine when its template is instantiated: collects the transitions
    // on this state's object. A derived state that finds more calls this first.
    virtual void FindReferences();

    // The state the machine should switch to from this one, found by taking the first valid
    // transition to a state not yet in `visited` and chaining on through targets that can be
    // exited. Appends this state to `visited`.
    bool HasTransition(State*& target, std::vector<const State*>& visited) const;

    // Deactivates this state's object, unless the machine has already made it current (a
    // state whose object was authored inactive wakes only when it is entered).
    void Awake() override;

    template <class V>
    static void Reflect(V& v) {
        v("canBeExited", &State::canBeExited);
    }

private:
    friend class StateMachine;
    std::vector<engine::scene::Ref<Transition>> transitions_;
    bool isCurrent_ = false;
};

}  // namespace gb::statemachine
