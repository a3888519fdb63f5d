#include "game/statemachine/State.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace gb::statemachine {

void State::FindReferences() {
    transitions_ = Transition::On(gameObject());
}

bool State::HasTransition(State*& target, std::vector<const State*>& visited) const {
    visited.push_back(this);
    for (const auto& ref : transitions_) {
        const Transition* transition = ref.get();
        State* to = transition ? transition->To() : nullptr;
        if (!to || std::find(visited.begin(), visited.end(), to) != visited.end()) continue;
        if (!transition->IsValid()) continue;
        // Only the first valid transition counts: when nothing follows its target, the chain
        // ends there rather than trying this state's later transitions.
        target = to;
        State* further = nullptr;
        if (to->canBeExited && to->HasTransition(further, visited)) target = further;
        return true;
    }
    return false;
}

void State::Awake() {
    if (!isCurrent_) gameObject().SetActive(false);
}

}  // namespace gb::statemachine
