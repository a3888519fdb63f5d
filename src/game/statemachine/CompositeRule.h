#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "game/statemachine/Rule.h"

namespace gb::statemachine {

// A rule made of other rules, evaluated in list order. A rule that has gone (destroyed)
// counts as not valid.
class CompositeRule : public Rule {
public:
    std::vector<engine::scene::Ref<Rule>> rules;

    template <class V>
    static void Reflect(V& v) {
        v("rules", &CompositeRule::rules);
    }
};

}  // namespace gb::statemachine
