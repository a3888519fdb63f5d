#pragma once
#include "engine/scene/Ref.h"
#include "game/statemachine/Rule.h"

namespace gb::statemachine {

// Valid when its rule is not. Without a rule it is never valid, so a missing reference cannot
// make a transition fire.
class NoRule : public Rule {
public:
    engine::scene::Ref<Rule> rule;

    bool IsValid() const override;
    // Reports a missing rule.
    void FindReferences() override;

    template <class V>
    static void Reflect(V& v) {
        v("rule", &NoRule::rule);
    }
};

}  // namespace gb::statemachine
