#pragma once
#include "game/statemachine/Rule.h"

namespace gb::carstates {

// Valid once its object has been enabled for `delay` seconds of game time. Placed on a
// state's object, it measures the time spent in that state.
class DelayRule : public statemachine::Rule {
public:
    float delay = 1;  // seconds

    template <class V>
    static void Reflect(V& v) {
        v("delay", &DelayRule::delay);
    }

    bool IsValid() const override { return timer_ >= delay; }
    float timer() const { return timer_; }

    void OnEnable() override { timer_ = 0; }
    void OnDisable() override { timer_ = 0; }
    void Update() override;

private:
    float timer_ = 0;
};

}  // namespace gb::carstates
