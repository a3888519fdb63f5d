#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::engine::scene {
class GameObject;
}

namespace gb::statemachine {

class Rule;
class State;

// A way out of a state (on the state's object) or out of any state (on the machine's
// object): go to `state` once `rule` is valid.
class Transition : public engine::scene::Behaviour {
public:
    engine::scene::Ref<Rule> rule;
    engine::scene::Ref<State> state;

    // The target, or nullptr once it is gone.
    State* To() const;
    // False without a rule.
    bool IsValid() const;

    // The transitions on `object` in component order. Ones without a rule or a target are
    // reported and left out, so a half-authored transition never fires.
    static std::vector<engine::scene::Ref<Transition>> On(engine::scene::GameObject& object);

    template <class V>
    static void Reflect(V& v) {
        v("rule", &Transition::rule);
        v("state", &Transition::state);
    }
};

}  // namespace gb::statemachine
