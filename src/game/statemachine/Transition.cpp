/*
 * Ties a rule to a target state. The machine and its states gather their lists through On, then
 * ask To and IsValid while polling.
 */
#include "game/statemachine/Transition.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/statemachine/Rule.h"
#include "game/statemachine/State.h"

namespace gb::statemachine {

State* Transition::To() const {
    return state.get();
}

bool Transition::IsValid() const {
    // Looked up on each call, so a rule destroyed after the wiring makes the transition invalid.
    const Rule* condition = rule.get();
    return condition && condition->IsValid();
}

std::vector<engine::scene::Ref<Transition>> Transition::On(engine::scene::GameObject& object) {
    std::vector<engine::scene::Ref<Transition>> found;
    for (Transition* transition : object.GetComponents<Transition>()) {
        // When both references are missing, the message names only the rule.
        if (!transition->rule || !transition->state) {
            engine::core::Log::Error("Transition on '" + object.name() + "' has no " +
                                     (transition->rule ? "target state" : "rule") + "; it is left out");
            continue;
        }
        found.emplace_back(transition);
    }
    return found;
}

}  // namespace gb::statemachine
